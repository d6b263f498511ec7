#pragma once
// The compact description of a car body that content/CarShapes/<Name>.json
// holds: its side lines (sill, belt, roof) and plan lines (width at the belt
// and at the roof) over the length, where the glass is, the wheels, the
// bumpers, the lamps and a few add-ons. The bake lofts a body from it.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "bake/Profile.h"

namespace bake {

struct Lamp {
    std::string name;        // the mesh's name; mirrored lamps get L and R
    glm::vec3 centre{0.0f};  // right-hand lamp's centre, car space
    glm::vec2 size{0.2f};    // width and height, metres
    float depth = 0.04f;     // how far it stands out of the body
    bool mirrored = true;    // also one at -x
};

struct Spoiler {
    float z = 0.0f, height = 0.0f, halfSpan = 0.0f, chord = 0.0f;
};

struct CarShape {
    std::string name;
    float front = 2.0f, rear = -2.0f;              // body ends along z, metres
    Profile sill, belt, roof;                      // heights over z
    Profile width, roofWidth;                      // half widths over z
    float noseBulge = 0.05f, tailBulge = 0.04f;    // how far the end faces dome out
    glm::vec2 windscreen{0.0f}, rearWindow{0.0f};  // z spans of the front and rear glass
    std::vector<glm::vec2> sideWindows;            // z spans of the side glass
    float wheelFront = 1.3f, wheelRear = -1.3f, wheelRadius = 0.32f, archGap = 0.06f;
    float bumperDepth = 0.32f, bumperTop = 0.2f;  // bumper top: this far below the belt
    glm::vec3 grille{0.0f};  // low and high heights and half width of the dark grille
    std::vector<Lamp> lamps;
    std::optional<Spoiler> spoiler;
    bool roofBars = false, bedCover = false;
    glm::vec2 bed{0.0f};  // z span of a pickup's bed (covered, dark)
};

/// Reads a shape; the reason is logged and nothing returned when it is malformed.
std::optional<CarShape> ReadCarShape(const std::filesystem::path& file);

}  // namespace bake
