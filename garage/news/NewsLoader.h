#pragma once
// Keeps the news that start-up fetched for the run, and shows the first item
// once, the first time the main menu is loaded. The popup itself is the news
// window's: it installs itself as the opener.

#include <functional>
#include <vector>

#include "backend/api/news/NewsRecords.h"
#include "backend/wire/Records.h"
#include "garage/news/News.h"

namespace SuperNews {

class NewsLoader {
public:
    static constexpr const char* kMainMenuScene = "MainMenu";

    using Opener = std::function<void(const News&)>;

    /// Replaces the kept items; a response without an item list keeps none
    /// and listens to nothing, otherwise scene loads are heard from now on.
    static void Init(const backend::ListItemResponse<backend::NewsInfo>& response);
    /// Shows the first item when the configuration was loaded, the active
    /// scene is the main menu and nothing was shown yet in this run.
    static void TryShow();

    static const std::vector<News>& Items();
    static bool WasShown();
    /// What shows an item; the news window sets it.
    static void SetOpener(Opener opener);
};

}  // namespace SuperNews
