#pragma once
// The 32 named collision layers of a world and which pairs of them collide.

#include "engine/physics/PhysicsTypes.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine::physics {

/// Names of the layers and the symmetric collision matrix. Layer 0 is
/// "Default"; unnamed layers have empty names. Every pair collides at first.
class LayerTable {
public:
    LayerTable();

    void SetName(int layer, std::string name);
    const std::string& Name(int layer) const;
    /// The layer with this name, or -1.
    int IndexOf(std::string_view name) const;
    /// The mask of the named layers; unknown names add nothing.
    LayerMask MaskOf(std::initializer_list<std::string_view> names) const;

    void SetCollides(int a, int b, bool collides);
    bool Collides(int a, int b) const { return (rows_[a] >> b) & 1u; }
    /// The layers that a body on this layer collides with.
    LayerMask CollisionMask(int layer) const { return rows_[layer]; }

private:
    std::array<std::string, kLayerCount> names_;
    std::array<LayerMask, kLayerCount> rows_;
};

}  // namespace engine::physics
