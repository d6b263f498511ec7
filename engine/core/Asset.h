#pragma once
// Base of data assets: records loaded from content by resource path and shared
// by everyone who loads the same path.

#include <string>

#include "engine/core/Handle.h"

namespace engine {

class FieldList;

class Asset : public Tracked {
public:
    ~Asset() override = default;
    virtual void Fields(FieldList&) {}
    /// Called once after the fields are read.
    virtual void OnLoaded() {}

    const std::string& ResourcePath() const { return path_; }
    const std::string& TypeName() const { return typeName_; }

private:
    friend class Resources;
    std::string path_;
    std::string typeName_;
};

}  // namespace engine
