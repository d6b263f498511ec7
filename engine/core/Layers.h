#pragma once
// The 32 named layers that objects sit on; physics masks and culling use them.

#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    /// The index of a named layer, or -1.
    static int NameToLayer(std::string_view name);
    static const std::string& LayerToName(int layer);
    /// Names a layer; the engine's own are Default 0, TransparentFX 1, Ignore Raycast 2,
    /// Water 4 and UI 5.
    static void Define(int layer, std::string name);
    static unsigned Mask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
