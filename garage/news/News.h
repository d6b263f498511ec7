#pragma once
// One news item as the game keeps it: its text, button and picture.

#include <string>
#include <utility>

#include "backend/api/news/NewsRecords.h"

namespace SuperNews {

class News {
public:
    News(std::string description, std::string buttonName, std::string buttonLink,
         std::string pictureLink, int id, bool pictureActive)
        : description_(std::move(description)),
          buttonName_(std::move(buttonName)),
          buttonLink_(std::move(buttonLink)),
          pictureLink_(std::move(pictureLink)),
          id_(id),
          pictureActive_(pictureActive) {}
    explicit News(const backend::NewsInfo& info)
        : News(info.Note, info.ButtonName, info.ButtonLink, info.PictureLink, info.Id,
               info.ActivePicture) {}

    const std::string& Description() const { return description_; }
    const std::string& ButtonName() const { return buttonName_; }
    const std::string& ButtonLink() const { return buttonLink_; }
    const std::string& PictureLink() const { return pictureLink_; }
    int Id() const { return id_; }
    bool PictureActive() const { return pictureActive_; }

private:
    std::string description_, buttonName_, buttonLink_, pictureLink_;
    int id_;
    bool pictureActive_;
};

}  // namespace SuperNews
