#pragma once
// The city's colours by district, in one place so the districts read apart:
// cool glass and pale stone downtown, warm plaster and terracotta in the old
// town, rust and container colours at the harbour, brick and white siding in
// the suburb, concrete and safety yellow among the lots.

#include "driving/city/CityPlan.h"
#include "driving/city/Geometry.h"
#include "driving/city/MeshBuilder.h"

namespace city {

struct DistrictPalette {
    Colour paving;      // sidewalks and plazas
    Colour ground;      // open ground between buildings
    Colour roof;        // flat roofs
    Colour pitched[3];  // pitched roofs
    Colour walls[6];    // wall tints
    Colour trim;        // parapets, cornices
};

const DistrictPalette& PaletteOf(Style style);

namespace colours {
inline const Colour kAsphalt = Rgb(0x3c3e43);
inline const Colour kAsphaltWorn = Rgb(0x4a4b4e);
inline const Colour kKerb = Rgb(0xb8b6b0);
inline const Colour kWhitePaint = Rgb(0xe8e6de);
inline const Colour kYellowPaint = Rgb(0xe0b63a);
inline const Colour kGrass = Rgb(0x6f8f4a);
inline const Colour kGrassDry = Rgb(0x8c9655);
inline const Colour kConcrete = Rgb(0xa7a59f);
inline const Colour kDarkMetal = Rgb(0x3a3d42);
inline const Colour kRust = Rgb(0x9a5a36);
inline const Colour kSafetyYellow = Rgb(0xe8b423);
inline const Colour kTrunk = Rgb(0x5b4533);
inline const Colour kHedge = Rgb(0x4c6e35);
inline const Colour kWater = Rgb(0x3f6f86);
}  // namespace colours

/// A green for a tree, varied by position.
Colour TreeGreen(glm::vec2 p);

}  // namespace city
