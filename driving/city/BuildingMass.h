#pragma once
// One building made into meshes: a footprint quad raised into a plinth, a
// ground floor of shop fronts, textured upper floors, and a roof in the
// manner of its district, with the details that make roof lines differ.

#include <glm/glm.hpp>

#include "driving/city/Generators.h"
#include "driving/city/MeshBuilder.h"

namespace city {

struct BuildingSpec {
    glm::vec2 corners[4];  // front-left, front-right, back-right, back-left
    Style style = Style::Towers;
    float ground = 0.0f;  // street level at the front
    float lowest = 0.0f;  // lowest ground under the footprint
    int floors = 3;
    float floorHeight = 3.2f;
    float shopHeight = 4.0f;  // 0 for no shop front
    Colour wall{255, 255, 255, 255};
    Colour roof{128, 128, 128, 255};
    int roofKind = 0;      // 0 flat with parapet, 1 gable, 2 hip, 3 sawtooth, 4 shallow gable
    float setback = 0.0f;  // towers: how far the top third steps in
    bool crown = false;
};

/// Adds the building's meshes and collision box to the model.
void BuildMass(CityContext& city, const BuildingSpec& spec);

/// Walls of a quad from y0 to y1 with textured faces; u runs along each wall.
void TexturedWalls(engine::MeshData& mesh, const glm::vec2 corners[4], float y0, float y1,
                   Colour colour, float bay, float vScale, bool vFromTop, float uStart, float yRef);

}  // namespace city
