/*
 * Keeps one table of names indexed by layer number and searches it in order to turn names into
 * indexes or mask bits. An empty entry is an unnamed layer, and a name used twice finds the lower
 * index.
 */
#include "engine/core/Layers.h"

#include <array>

#include "engine/core/Statics.h"

namespace engine {
namespace {
using Table = std::array<std::string, Layers::kCount>;
Table Defaults() {
    Table table;
    table[0] = "Default";
    table[1] = "TransparentFX";
    table[2] = "Ignore Raycast";
    table[4] = "Water";
    table[5] = "UI";
    return table;
}
Table& Names() {
    static Table table = Defaults();
    return table;
}
// Initialised only for the call it makes; the callback restores the default names, dropping those
// set by Define.
const bool kRegistered = (OnResetStatics([] { Names() = Defaults(); }), true);
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    for (int i = 0; i < kCount; ++i)
        if (!Names()[i].empty() && Names()[i] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string none;
    return layer >= 0 && layer < kCount ? Names()[layer] : none;
}

void Layers::Define(int layer, std::string name) {
    if (layer >= 0 && layer < kCount) Names()[layer] = std::move(name);
}

unsigned Layers::Mask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    // Unknown names add no bit: with the default names, "Default" and "Water" give 1 | 16 = 17.
    for (auto name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return mask;
}

}  // namespace engine
