/*
 * Keeps the layer names and one row of collision bits per layer. Each change to a pair is written
 * to both rows, so the matrix stays symmetric. Setters log and drop a layer out of range, and name
 * lookups search from layer 0 upwards.
 */
#include "engine/physics/Layers.h"

#include "engine/core/Log.h"

namespace engine::physics {

namespace {
bool InRange(int layer) {
    return layer >= 0 && layer < kLayerCount;
}
// Name returns a reference, so its out-of-range answer must outlive the call.
const std::string kNoName;
}  // namespace

LayerTable::LayerTable() {
    names_[0] = "Default";
    rows_.fill(kAllLayers);
}

void LayerTable::SetName(int layer, std::string name) {
    if (!InRange(layer)) return LogError("[Physics] layer {} is out of range", layer);
    names_[layer] = std::move(name);
}

const std::string& LayerTable::Name(int layer) const {
    return InRange(layer) ? names_[layer] : kNoName;
}

int LayerTable::IndexOf(std::string_view name) const {
    // Unnamed layers hold empty strings, so an empty name would match the first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (names_[i] == name) return i;
    return -1;
}

LayerMask LayerTable::MaskOf(std::initializer_list<std::string_view> names) const {
    LayerMask mask = 0;
    for (std::string_view name : names)
        if (int layer = IndexOf(name); layer >= 0) mask |= LayerBit(layer);
    return mask;
}

void LayerTable::SetCollides(int a, int b, bool collides) {
    if (!InRange(a) || !InRange(b))
        return LogError("[Physics] layer pair {} {} is out of range", a, b);
    if (collides) {
        rows_[a] |= LayerBit(b), rows_[b] |= LayerBit(a);
    } else {
        rows_[a] &= ~LayerBit(b), rows_[b] &= ~LayerBit(a);
    }
}

}  // namespace engine::physics
