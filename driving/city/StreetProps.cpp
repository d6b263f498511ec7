/*
 * Sets lamps, trees and name plates along each street by stepping a distance along its centre
 * line, then adds a post and housing for each signal head in use. Each prop goes into the block
 * under its own foot, with the visible shape kept apart from the plain solid box that stands in
 * for lamps, walk trees and signal posts. The graph must be built and model.signals filled before
 * the call, or those props are missing. Tree sizes draw on the shared city.rng, so the order of
 * streets and trees affects the result.
 */
#include <algorithm>
#include <cmath>

#include "driving/city/Generators.h"
#include "driving/city/MeshBuilder.h"
#include "driving/city/Palette.h"

namespace city {
namespace {

constexpr float kLampSpacing = 34.0f;
constexpr float kTreeSpacing = 13.0f;
constexpr float kEndClear = 9.0f;  // metres kept free of props near a junction

// Same convention as the street mesher: positive o is to the right of the heading, and dy is
// counted from the road surface.
glm::vec3 OnStreet(const CentreSample& s, float o, float dy) {
    glm::vec2 r = Perp(s.direction);
    return s.position + glm::vec3(r.x * o, dy, r.y * o);
}

// `base` is the foot and `reach` a flat unit vector towards the side the arm hangs over. A twin
// lamp repeats the arm the opposite way, for lighting both carriageways from the median.
void Lamp(MeshBuilder& mesh, glm::vec3 base, glm::vec2 reach, bool twin) {
    const Colour pole = Rgb(0x44484e), head = Rgb(0xe9e6da);
    const float height = 7.5f;
    mesh.Cylinder(base, 0.11f, height, 5, pole);
    for (int arm = 0; arm < (twin ? 2 : 1); ++arm) {
        float side = arm == 0 ? 1.0f : -1.0f;
        glm::vec3 tip =
            base + glm::vec3(reach.x * side * 1.8f, height + 0.3f, reach.y * side * 1.8f);
        mesh.Beam(base + glm::vec3(0, height - 0.2f, 0), tip, 0.05f, pole);
        float yaw = std::atan2(reach.x, reach.y) * 57.29578f;
        mesh.Box(tip + glm::vec3(0, -0.1f, 0), {0.22f, 0.08f, 0.38f}, yaw, head);
    }
}

void Tree(MeshBuilder& trunk, MeshBuilder& crown, glm::vec3 base, float size, Colour green) {
    // The trunk starts 0.3 m under the paving so no gap shows at its foot. At size 1 it ends 2.9 m
    // up, and the lower crown is centred at 4.2 m.
    trunk.Cylinder(base - glm::vec3(0, 0.3f, 0), 0.17f * size, 3.2f * size, 5, colours::kTrunk);
    crown.Crown(base + glm::vec3(0, 4.2f * size, 0), 2.3f * size, 0.85f, green);
    crown.Crown(base + glm::vec3(0.8f * size, 5.4f * size, 0.4f * size), 1.5f * size, 0.9f,
                Shade(green, 1.08f));
}

void Signal(MeshBuilder& mesh, const SignalHead& head) {
    const Colour pole = Rgb(0x3b3f45);
    mesh.Cylinder(head.pole, 0.12f, 4.2f, 6, pole);
    // Yaw is in degrees, and 0 faces +z. The housing is pushed 0.05 m that way, so it sits forward
    // on the pole.
    float r = head.yaw * 3.14159265f / 180.0f;
    glm::vec3 facing(std::sin(r), 0, std::cos(r));
    mesh.Box(head.pole + glm::vec3(0, 3.6f, 0) + facing * 0.05f, {0.24f, 0.62f, 0.16f}, head.yaw,
             Rgb(0x23262a));
    // The lamps themselves are separate objects, switched by the junction.
}

void StreetSign(MeshBuilder& mesh, glm::vec3 base, float yaw, Colour plate) {
    mesh.Cylinder(base, 0.06f, 2.6f, 5, Rgb(0x8d9296));
    mesh.Box(base + glm::vec3(0, 2.75f, 0), {0.45f, 0.32f, 0.03f}, yaw, plate);
}

}  // namespace

void PlaceStreetProps(CityContext& city) {
    CityModel& model = city.model;
    for (const Street& street : city.graph.streets) {
        const RoadType& type = *street.type;
        const float length = street.Length();
        const float half = type.HalfRoad();
        // Steps of 17 m, half the spacing, with the sides taking turns: lamps on one side are 34 m
        // apart. A street of 18 m or less gets none.
        for (float d = kEndClear; d < length - kEndClear; d += kLampSpacing * 0.5f) {
            if (!type.lamps) break;
            CentreSample s = street.At(d);
            // Counts the steps. The first is at 9 m and 9 / 17 is 0.53, so each quotient stays
            // near the middle between whole numbers and rounding cannot skip or repeat a k.
            int k = int(d / (kLampSpacing * 0.5f));
            if (type.median >= 2.0f && !type.guardRails) {
                // A twin lamp serves both sides, so every second step is enough and the lamps
                // stand 34 m apart.
                if (k % 2) continue;
                glm::vec3 base = OnStreet(s, 0, 0.15f);
                MeshBuilder mesh(model.Detail(Flat(base), Material::Plain));
                Lamp(mesh, base, Perp(s.direction), true);
                continue;
            }
            float side = (k % 2) ? 1.0f : -1.0f;
            // The arm reaches 1.8 m back over the road: from 0.6 m behind the kerb, the head hangs
            // 1.2 m inside the road edge.
            float o = type.sidewalk > 1.0f ? half + 0.6f : half + 1.4f;
            // On a raised deck the foot is measured from the outer edge instead, to keep it on the
            // deck.
            if (s.lift > 0.5f) o = type.HalfTotal() - 0.5f;
            glm::vec3 base = OnStreet(s, side * o, type.sidewalk > 0 ? 0.15f : 0.0f);
            MeshBuilder mesh(model.Detail(Flat(base), Material::Plain));
            // Perp points right, so -side turns the arm from either side back towards the centre.
            Lamp(mesh, base, Perp(s.direction) * -side, false);
            // Half sizes around a centre 1.5 m up make a post 3 m tall; the solid leaves out the
            // upper pole and the arm.
            MeshBuilder(model.Solid(Flat(base), SolidKind::Solid))
                .Box(base + glm::vec3(0, 1.5f, 0), {0.15f, 1.5f, 0.15f}, 0, Rgb(0x808080), true);
        }
        if (type.trees && type.sidewalk >= 3.0f) {
            for (float d = kEndClear + 6.0f; d < length - kEndClear; d += kTreeSpacing) {
                CentreSample s = street.At(d);
                // No trees on bridges, where there is no soil under the walk.
                if (s.lift > 0.5f) continue;
                for (float side : {-1.0f, 1.0f}) {
                    glm::vec3 base = OnStreet(s, side * (half + 1.7f), 0.15f);
                    glm::vec2 p = Flat(base);
                    if (std::fmod(d, kLampSpacing * 0.5f) < 2.5f) continue;
                    MeshBuilder trunk(model.Detail(p, Material::Plain));
                    MeshBuilder crown(model.Detail(p, Material::Foliage));
                    // The random size is drawn only for a tree that is really placed, so adding or
                    // dropping one changes the sizes of those after it.
                    Tree(trunk, crown, base, city.rng.Range(0.85f, 1.15f), TreeGreen(p));
                    MeshBuilder(model.Draw(p, Material::Street))
                        .Box(base + glm::vec3(0, -0.13f, 0), {0.7f, 0.02f, 0.7f}, 0, Rgb(0x4b3f33));
                    MeshBuilder(model.Solid(p, SolidKind::Solid))
                        .Box(base + glm::vec3(0, 1.5f, 0), {0.2f, 1.5f, 0.2f}, 0, Rgb(0x808080),
                             true);
                }
            }
        }
        if (type.medianTrees) {
            for (float d = kEndClear; d < length - kEndClear; d += kTreeSpacing * 1.2f) {
                CentreSample s = street.At(d);
                if (std::fmod(d, kLampSpacing) < 3.0f) continue;
                glm::vec3 base = OnStreet(s, 0, 0.15f);
                MeshBuilder trunk(model.Detail(Flat(base), Material::Plain));
                MeshBuilder crown(model.Detail(Flat(base), Material::Foliage));
                Tree(trunk, crown, base, 0.9f, TreeGreen(Flat(base)));
            }
        }
        // Name plates at both ends.
        for (bool start : {true, false}) {
            CentreSample s = street.At(start ? 3.0f : length - 3.0f);
            // Without a walk at least 1.5 m wide there is no place for the post.
            if (type.sidewalk < 1.5f) continue;
            // On the right at the start and on the left at the end, so the two plates stand on
            // opposite sides of the street.
            float side = start ? 1.0f : -1.0f;
            glm::vec3 base = OnStreet(s, side * (half + 0.6f), 0.15f);
            // The extra 90 degrees turns the plate's thin side across the street, so the plate
            // lies parallel to the road.
            float yaw = std::atan2(s.direction.x, s.direction.y) * 57.29578f + 90.0f;
            MeshBuilder mesh(model.Detail(Flat(base), Material::Plain));
            StreetSign(mesh, base, yaw, Rgb(0x2f6e4e));
        }
    }
    for (const SignalJunction& junction : model.signals)
        for (const SignalHead& head : junction.heads)
            if (head.used) {
                MeshBuilder mesh(model.Detail(Flat(head.pole), Material::Plain));
                Signal(mesh, head);
                MeshBuilder(model.Solid(Flat(head.pole), SolidKind::Solid))
                    .Box(head.pole + glm::vec3(0, 1.5f, 0), {0.15f, 1.5f, 0.15f}, 0, Rgb(0x808080),
                         true);
            }
}

}  // namespace city
