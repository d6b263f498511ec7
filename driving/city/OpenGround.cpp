/*
 * Fills the land between streets and lots with ramps, ponds, container stacks and trees, adding
 * both what is drawn and, for most of it, a simpler solid shape. Ramps and ponds stand where the
 * plan puts them and mark their ground in the occupancy map. Containers and park trees walk a
 * coarse grid with random offsets, ask OpenAt whether a spot is clear, and mark what they use. The
 * forest covers the land beyond the city's edge and uses neither the map nor solids.
 */
#include <algorithm>
#include <cmath>

#include "driving/city/Generators.h"
#include "driving/city/MeshBuilder.h"
#include "driving/city/Palette.h"

namespace city {
namespace {

// The street test measures to the centre line, so the 8 m on top of the clearance allows for the
// road's own width: a park tree with clearance 2.5 must stand more than 10.5 m from it.
bool OpenAt(const CityContext& city, glm::vec2 p, float clearance) {
    if (city.terrain.IsSea(p) || city.ground.LotAt(p)) return false;
    if (!city.occupancy.DiscFree(p, clearance)) return false;
    return city.graph.NearestStreet(p) > clearance + 8.0f;
}

void ParkTree(CityContext& city, glm::vec2 p) {
    // Trunks start 0.3 below the ground height so that no gap shows on a slope. Each trunk also
    // ends inside its crown: at size 1 the conifer's trunk reaches 1.7 above ground and its cone
    // starts at 1.2.
    float y = city.ground.Height(p);
    float size = city.rng.Range(0.8f, 1.35f);
    MeshBuilder trunk(city.model.Detail(p, Material::Plain));
    MeshBuilder crown(city.model.Detail(p, Material::Foliage));
    Colour green = TreeGreen(p);
    if (city.rng.Chance(0.3f)) {
        trunk.Cylinder({p.x, y - 0.3f, p.y}, 0.2f * size, 2.0f * size, 5, colours::kTrunk);
        crown.Cone({p.x, y + 1.2f * size, p.y}, 2.6f * size, 8.0f * size, 7, Shade(green, 0.8f));
    } else {
        trunk.Cylinder({p.x, y - 0.3f, p.y}, 0.2f * size, 3.4f * size, 5, colours::kTrunk);
        crown.Crown({p.x, y + 4.6f * size, p.y}, 2.8f * size, 0.85f, green, 6);
    }
    // The solid is a post 0.5 wide from 0.1 below ground to 3.1 above, whatever the tree's size;
    // the crown has no solid.
    MeshBuilder(city.model.Solid(p, SolidKind::Solid))
        .Box({p.x, y + 1.5f, p.y}, {0.25f, 1.6f, 0.25f}, 0, Rgb(0x808080), true);
    // With the 2.5 clearance Parks asks for, this keeps trunks about 4 m apart, while crowns may
    // still overlap.
    city.occupancy.MarkDisc(p, 1.5f);
}

void Forest(CityContext& city) {
    const glm::vec2 lo = city.plan.boundsMin, hi = city.plan.boundsMax;
    const float step = 15.0f;
    for (float z = lo.y; z < hi.y; z += step)
        for (float x = lo.x; x < hi.x; x += step) {
            // One candidate falls at a random place in each 15 m square, which spreads the trees
            // evenly without visible rows.
            glm::vec2 p(x + city.rng.Range(0, step), z + city.rng.Range(0, step));
            float edge = city.terrain.EdgeDepth(p);
            // Parks plants only where the edge depth is 0 or less, so a strip 8 deep stays bare
            // between the city and the forest.
            if (edge < 8.0f || city.terrain.IsSea(p) || city.rng.Chance(0.25f)) continue;
            float y = city.ground.Height(p);
            float size = city.rng.Range(0.9f, 1.6f);
            MeshBuilder crown(city.model.Detail(p, Material::Foliage));
            crown.Cone({p.x, y - 0.5f, p.y}, 2.8f * size, 10.0f * size, 6,
                       Shade(Rgb(0x3f5f34), city.rng.Range(0.85f, 1.15f)));
        }
}

void Parks(CityContext& city) {
    const glm::vec2 lo = city.plan.boundsMin, hi = city.plan.boundsMax;
    const float step = 17.0f;
    for (float z = lo.y; z < hi.y; z += step)
        for (float x = lo.x; x < hi.x; x += step) {
            glm::vec2 p(x + city.rng.Range(0, step), z + city.rng.Range(0, step));
            if (city.terrain.EdgeDepth(p) > 0) continue;
            Style style = city.terrain.DistrictAt(p).style;
            // Districts other than park and suburb get chance 0. In a park the noise leaves 0.75
            // in the clumps and about 0.11 in the meadows.
            float chance = style == Style::Park ? 0.75f : style == Style::Suburb ? 0.25f : 0.0f;
            // Clumps: the noise thins some stretches into meadows.
            if (style == Style::Park)
                chance *= ValueNoise(p.x, p.y, 60.0f, 31) > 0.45f ? 1.0f : 0.15f;
            // Rolling first means the search through cells and streets in OpenAt runs only for
            // candidates that would be planted.
            if (!city.rng.Chance(chance)) continue;
            if (!OpenAt(city, p, 2.5f)) continue;
            ParkTree(city, p);
        }
}

void Containers(CityContext& city) {
    static const Colour paint[] = {Rgb(0xb8452f), Rgb(0x2f6f9f), Rgb(0x3c8a5a), Rgb(0xd8a52a),
                                   Rgb(0x8b8f94), Rgb(0x6a3f7a), Rgb(0xc86a2a)};
    const glm::vec2 lo = city.plan.boundsMin, hi = city.plan.boundsMax;
    const float step = 22.0f;
    for (float z = lo.y; z < hi.y; z += step)
        for (float x = lo.x; x < hi.x; x += step) {
            // The offset is at most 6 in a step of 22, so neighbouring stacks start at least 16
            // apart along one axis.
            glm::vec2 p(x + city.rng.Range(0, 6), z + city.rng.Range(0, 6));
            if (city.terrain.DistrictAt(p).style != Style::Harbour || city.terrain.EdgeDepth(p) > 0)
                continue;
            if (!OpenAt(city, p, 8.0f) || city.rng.Chance(0.35f)) continue;
            float y = city.ground.Height(p);
            float yaw = city.rng.Chance(0.5f) ? 0.0f : 90.0f;
            int rows = city.rng.Int(1, 3);
            for (int r = 0; r < rows; ++r) {
                int levels = city.rng.Int(1, 3);
                float rad = yaw * 3.14159265f / 180.0f;
                // The rows step along the containers' short side: (1, 0) at yaw 0 and (0, -1) at
                // yaw 90. At 2.6 a row, containers 2.5 wide keep a gap of 0.1.
                glm::vec2 across(std::cos(rad), -std::sin(rad));
                glm::vec2 c = p + across * (float(r) * 2.6f);
                for (int l = 0; l < levels; ++l) {
                    // Levels touch: centres at 1.3, 3.9 and 6.5 above ground for boxes 2.6 high.
                    glm::vec3 centre(c.x, y + 1.3f + 2.6f * float(l), c.y);
                    // The index range must match the seven entries of `paint`.
                    Colour colour = paint[city.rng.Int(0, 6)];
                    MeshBuilder(city.model.Draw(c, Material::Plain))
                        .Box(centre, {1.25f, 1.3f, 6.0f}, yaw, colour);
                    // Ribs on the long sides read as corrugation from afar.
                    MeshBuilder(city.model.Detail(c, Material::Plain))
                        .Box(centre, {1.28f, 1.15f, 5.7f}, yaw, Shade(colour, 0.85f));
                }
                // One solid covers the whole row: three levels give a centre and half height of
                // 3.9, so it runs from the ground to 7.8.
                MeshBuilder(city.model.Solid(c, SolidKind::Solid))
                    .Box({c.x, y + 1.3f * float(levels), c.y}, {1.25f, 1.3f * float(levels), 6.0f},
                         yaw, Rgb(0x808080), true);
            }
            // The radius reaches the far corner of a third row, 6.45 across and 6 along from `p`,
            // which is about 8.8 away.
            city.occupancy.MarkDisc(p, 9.0f);
        }
}

void Ramps(CityContext& city) {
    for (const Ramp& ramp : city.plan.ramps) {
        float r = ramp.yaw * 3.14159265f / 180.0f;
        glm::vec2 fwd(std::sin(r), std::cos(r)), right(std::cos(r), -std::sin(r));
        // The height is taken once, at the middle, so the low edge is level even on sloping
        // ground.
        float y = city.ground.Height(ramp.at);
        glm::vec2 a = ramp.at - fwd * ramp.length * 0.5f, b = ramp.at + fwd * ramp.length * 0.5f;
        glm::vec2 w = right * ramp.width * 0.5f;
        glm::vec3 a0(a.x - w.x, y, a.y - w.y), a1(a.x + w.x, y, a.y + w.y);
        glm::vec3 b0(b.x - w.x, y + ramp.height, b.y - w.y),
            b1(b.x + w.x, y + ramp.height, b.y + w.y);
        glm::vec3 g0(b.x - w.x, y - 0.3f, b.y - w.y), g1(b.x + w.x, y - 0.3f, b.y + w.y);
        // This is square to the slope: at yaw 0, length 10 and height 2, the slope runs (0, 2,
        // 10), the normal is (0, 10, -2) before scaling, and their dot product is 0.
        glm::vec3 up =
            glm::normalize(glm::vec3(-fwd.x * ramp.height, ramp.length, -fwd.y * ramp.height));
        // The same shape goes into the drawn mesh and the solid one, so a car rides on exactly
        // what is seen.
        for (engine::MeshData* mesh : {&city.model.Draw(ramp.at, Material::Plain),
                                       &city.model.Solid(ramp.at, SolidKind::Walk)}) {
            MeshBuilder m(*mesh);
            // Stripes across the slope.
            const int stripes = 8;
            for (int k = 0; k < stripes; ++k) {
                float t0 = float(k) / stripes, t1 = float(k + 1) / stripes;
                glm::vec3 p[4] = {glm::mix(a0, b0, t0), glm::mix(a1, b1, t0), glm::mix(a1, b1, t1),
                                  glm::mix(a0, b0, t1)};
                m.Quad(p, up, k % 2 ? Rgb(0x2b2b2b) : colours::kSafetyYellow);
            }
            // The back and sides reach 0.3 below ground under the high edge, which hides small
            // dips there.
            glm::vec3 back[4] = {g0, g1, b1, b0};
            m.Quad(back, {fwd.x, 0, fwd.y}, Rgb(0x8a8a86));
            m.Tri(a0, g0, b0, {-right.x, 0, -right.y}, Rgb(0x9a9a96));
            m.Tri(a1, g1, b1, {right.x, 0, right.y}, Rgb(0x9a9a96));
        }
        city.occupancy.MarkDisc(ramp.at, ramp.length * 0.6f);
    }
}

void Ponds(CityContext& city) {
    for (const Landmark& l : city.plan.landmarks) {
        if (l.kind != "pond") continue;
        float radius = 20.0f * l.scale;
        float y = city.ground.Height(l.at);
        MeshBuilder water(city.model.water);
        MeshBuilder rim(city.model.Draw(l.at, Material::Plain));
        const int sides = 32;
        for (int i = 0; i < sides; ++i) {
            float a0 = 6.2831853f * float(i) / sides, a1 = 6.2831853f * float(i + 1) / sides;
            // The sine of three times the angle gives the outline three bulges, 18% either way. It
            // returns to its start after a full turn, so the last side closes the ring.
            float w0 = 1.0f + 0.18f * std::sin(a0 * 3.0f), w1 = 1.0f + 0.18f * std::sin(a1 * 3.0f);
            glm::vec2 p0 = l.at + glm::vec2(std::cos(a0) * 1.3f, std::sin(a0)) * radius * w0;
            glm::vec2 p1 = l.at + glm::vec2(std::cos(a1) * 1.3f, std::sin(a1)) * radius * w1;
            // The water is a fan of triangles from the centre, held 0.08 above the ground height
            // so that it does not flicker against it.
            water.Tri({l.at.x, y + 0.08f, l.at.y}, {p0.x, y + 0.08f, p0.y}, {p1.x, y + 0.08f, p1.y},
                      {0, 1, 0}, colours::kWater);
            // The rim is a flat band 6% further out and 0.12 above the water. At scale 1 and angle
            // 0 it runs from 26 to 27.56 from the centre.
            glm::vec2 q0 = l.at + (p0 - l.at) * 1.06f, q1 = l.at + (p1 - l.at) * 1.06f;
            glm::vec3 band[4] = {{p0.x, y + 0.2f, p0.y},
                                 {p1.x, y + 0.2f, p1.y},
                                 {q1.x, y + 0.2f, q1.y},
                                 {q0.x, y + 0.2f, q0.y}};
            rim.Quad(band, {0, 1, 0}, Rgb(0xb9b2a2));
        }
        city.occupancy.MarkDisc(l.at, radius * 1.4f);
    }
}

}  // namespace

// Ramps and ponds have fixed places and must mark them before Containers and Parks test for room.
// Containers come before the trees, which then fill in round the stacks.
void PlaceOpenGround(CityContext& city) {
    Ramps(city);
    Ponds(city);
    Containers(city);
    Parks(city);
    Forest(city);
}

}  // namespace city
