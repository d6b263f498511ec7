#pragma once
// Where a singleton finds its template or data asset. A class names its
// resource by declaring a static function that returns one of these:
//
//   static ResourceAttribute Resource() { return {"Audio/AudioManager"}; }
//   static AssetAttribute Asset() { return {"", "GameSettings", ".json"}; }

#include <string>

namespace Tarnwick::DesignPatterns::Attributes {

/// The object template a component singleton is made from.
struct ResourceAttribute {
    std::string Name;
};

/// The data asset a data-asset singleton loads; only Name is read.
struct AssetAttribute {
    std::string Root;
    std::string Name;
    std::string Extension;
};

}  // namespace Tarnwick::DesignPatterns::Attributes

namespace Source::Scripts::Others::DesignPatterns {

/// The data asset a data-asset singleton loads, and the folder it belongs in.
struct ResourceAttribute {
    std::string Root;
    std::string Name;
};

/// The object template a component singleton is made from; empty for none.
struct PrefabAttribute {
    std::string Name;
};

}  // namespace Source::Scripts::Others::DesignPatterns
