#pragma once
// The pictures the city's materials are drawn with, painted by code: a
// grain for ground and asphalt, the upper floors of each district's
// buildings (four bays by four floors, repeating) and their shop fronts
// (four bays by one storey).

#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace city {

/// Names of every texture, as written under City/ (without ".png").
std::vector<std::string> TextureNames();
/// Paints one of them; an empty image for an unknown name.
engine::Image PaintTexture(const std::string& name);

}  // namespace city
