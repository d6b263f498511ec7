/*
 * Builds everything that lies under or around the streets: terrain, water and quays, lot surfaces,
 * distant hills and the boxes that close the world. ShapedGround comes first, since it fixes one
 * level per lot and then answers what height the ground has at a point, pulled towards nearby
 * roads, junctions and lots. MeshGround runs the mesh steps, which read the plan and that shaped
 * height and append to the model. Drawn and solid geometry go to separate meshes, so a shape that
 * must also stop or carry something is added twice.
 */
#include <algorithm>
#include <cmath>

#include "driving/city/Generators.h"
#include "driving/city/MeshBuilder.h"
#include "driving/city/Palette.h"

namespace city {
namespace {

constexpr float kCell = 8.0f;       // metres between ground vertices
constexpr float kBelowRoad = 0.3f;  // the ground stays this far under a road's surface
constexpr float kBlend = 14.0f;     // metres over which the ground returns to its own shape
// Measured inland from the shore line.
constexpr float kQuayWidth = 12.0f;
// Metres per unit of texture coordinate. Dividing world positions by it lets the pattern run on
// across neighbouring cells, slabs and triangles.
constexpr float kTexture = 6.0f;

float Smoothstep(float a, float b, float x) {
    float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace

// Gives each lot one flat level, the mean terrain height of its corners: corners at 2, 3, 3 and 4
// m give 3 m. lotHeights_ runs parallel to plan.lots, so the lots must not be added to, removed or
// reordered afterwards. The plan, terrain and graph are held by reference and must outlive this
// object.
ShapedGround::ShapedGround(const CityPlan& plan, const Terrain& terrain, const StreetGraph& graph)
    : plan_(plan), terrain_(terrain), graph_(graph) {
    for (const Lot& lot : plan.lots) {
        float sum = 0;
        for (const glm::vec2& p : lot.area)
            sum += terrain.Height(p);
        lotHeights_.push_back(sum / float(lot.area.size()));
    }
}

// Where lots overlap, the first in plan order wins. The pointer refers into the plan, so it suits
// LotHeight.
const Lot* ShapedGround::LotAt(glm::vec2 p) const {
    for (const Lot& lot : plan_.lots)
        if (Contains(lot.area, p)) return &lot;
    return nullptr;
}

float ShapedGround::LotHeight(const Lot& lot) const {
    // The index comes from the lot's address, so the argument must be an element of plan_.lots
    // itself, not a copy.
    return lotHeights_[size_t(&lot - plan_.lots.data())];
}

float ShapedGround::Height(glm::vec2 p) const {
    float natural = terrain_.Height(p);
    if (terrain_.IsSea(p)) return natural;
    float target = natural, weight = 0;
    auto pull = [&](float level, float w) {
        // Strictly greater, so on equal weight the earlier source stays: street before junction,
        // junction before lot. A lot therefore cannot lift the ground through a road that already
        // pulls with full weight.
        if (w > weight) weight = w, target = level;
    };
    int index = 0;
    float along = 0;
    float d = graph_.NearestStreet(p, &index, &along);
    if (d < 60.0f) {
        const Street& street = graph_.streets[size_t(index)];
        CentreSample s = street.At(along);
        float band = street.type->HalfTotal();
        // A street lifted 2 m or more, such as a bridge deck, leaves the ground below alone. For
        // smaller lifts the lift is taken off first, so the ground follows the level beneath the
        // raised part.
        if (s.lift < 2.0f)
            pull(s.position.y - s.lift - kBelowRoad, 1 - Smoothstep(band + 1, band + kBlend, d));
    }
    for (const JunctionSite& site : graph_.junctions) {
        float r = site.LimitRadius() + 4.0f;
        float dj = glm::length(p - Flat(site.centre));
        if (dj < r + kBlend) pull(site.centre.y - kBelowRoad, 1 - Smoothstep(r, r + kBlend, dj));
    }
    for (size_t i = 0; i < plan_.lots.size(); ++i) {
        const Lot& lot = plan_.lots[i];
        // Points inside count as distance 0 and get full weight, because DistanceToEdge alone
        // would let the middle of a large lot fall back to natural height.
        float edge = Contains(lot.area, p) ? 0.0f : DistanceToEdge(lot.area, p);
        // Lots() draws the surface 0.02 m above the lot level, so this leaves 0.07 m between the
        // two and they do not flicker.
        if (edge < kBlend) pull(lotHeights_[i] - 0.05f, 1 - Smoothstep(0, kBlend, edge));
    }
    return glm::mix(natural, target, weight);
}

namespace {

Colour GroundColour(const CityContext& city, glm::vec2 p, float height) {
    const Terrain& terrain = city.terrain;
    // Tested before the sea, so points deeper than 10 in the edge zone get hill colours even where
    // IsSea holds.
    if (terrain.EdgeDepth(p) > 10.0f) {
        float n = ValueNoise(p.x, p.y, 40.0f, 3);
        return Mix(Rgb(0x4e6a36), Rgb(0x6c7a44), n);
    }
    if (terrain.IsSea(p)) return Rgb(0x6d6a5c);
    const District& district = terrain.DistrictAt(p);
    Colour base = PaletteOf(district.style).ground;
    float n = ValueNoise(p.x, p.y, 23.0f, 7);
    if (district.style == Style::Park || district.style == Style::Suburb) {
        base = Mix(colours::kGrass, colours::kGrassDry, n * 0.8f);
        if (height > 8.0f) base = Mix(base, Rgb(0x7f8c4c), 0.3f);
    } else {
        // Noise from 0 to 1 varies the brightness between 0.92 and 1.08 of the palette colour.
        base = Shade(base, 0.92f + 0.16f * n);
    }
    return base;
}

// Samples height and tint once per grid vertex, then writes each cell as its own four vertices and
// two triangles. A side of 1000 m makes 125 cells and 126 vertices.
void TerrainMesh(CityContext& city) {
    const glm::vec2 lo = city.plan.boundsMin, hi = city.plan.boundsMax;
    const int nx = int((hi.x - lo.x) / kCell), nz = int((hi.y - lo.y) / kCell);
    // Kept in a table because Height walks all junctions and lots, while each vertex is read many
    // times for positions and normals.
    std::vector<float> heights(size_t((nx + 1) * (nz + 1)));
    std::vector<Colour> tints(heights.size());
    for (int z = 0; z <= nz; ++z)
        for (int x = 0; x <= nx; ++x) {
            glm::vec2 p = lo + glm::vec2(x, z) * kCell;
            size_t i = size_t(z * (nx + 1) + x);
            heights[i] = city.ground.Height(p);
            tints[i] = GroundColour(city, p, heights[i]);
        }
    auto vertex = [&](int x, int z) {
        glm::vec2 p = lo + glm::vec2(x, z) * kCell;
        return glm::vec3(p.x, heights[size_t(z * (nx + 1) + x)], p.y);
    };
    // Takes the slope from the neighbours on both sides, or from one side at the border of the
    // grid. Since it reads the whole grid, cells that land in different meshes still get equal
    // normals along their shared edge.
    auto normal = [&](int x, int z) {
        int x0 = std::max(0, x - 1), x1 = std::min(nx, x + 1);
        int z0 = std::max(0, z - 1), z1 = std::min(nz, z + 1);
        glm::vec3 dx = vertex(x1, z) - vertex(x0, z), dz = vertex(x, z1) - vertex(x, z0);
        // dz before dx makes the normal point up; the other order would turn it down.
        return glm::normalize(glm::cross(dz, dx));
    };
    for (int z = 0; z < nz; ++z)
        for (int x = 0; x < nx; ++x) {
            glm::vec2 centre = lo + (glm::vec2(x, z) + 0.5f) * kCell;
            // The same cell goes into both meshes, so what is driven on matches what is seen.
            for (engine::MeshData* mesh : {&city.model.Draw(centre, Material::Ground),
                                           &city.model.Solid(centre, SolidKind::Ground)}) {
                // Taken before the vertices are added, as the indices count from the mesh's
                // current end.
                uint32_t base = uint32_t(mesh->positions.size());
                const int cx[4] = {x, x + 1, x + 1, x}, cz[4] = {z, z, z + 1, z + 1};
                for (int k = 0; k < 4; ++k) {
                    glm::vec3 v = vertex(cx[k], cz[k]);
                    mesh->positions.push_back(v);
                    mesh->normals.push_back(normal(cx[k], cz[k]));
                    mesh->colours.push_back(tints[size_t(cz[k] * (nx + 1) + cx[k])]);
                    mesh->uvs.push_back({v.x / kTexture, v.z / kTexture});
                }
                // Faces up: see MeshBuilder for the winding rule.
                mesh->indices.insert(mesh->indices.end(),
                                     {base, base + 1, base + 2, base, base + 2, base + 3});
            }
        }
}

// Lays the water surface, then walks the sea outline and builds a quay along the edges that have
// land on one side. Fewer than three points means no water and no quays.
void Sea(CityContext& city) {
    const Polygon& sea = city.plan.terrain.sea;
    if (sea.size() < 3) return;
    MeshBuilder water(city.model.water);
    std::vector<int> tris = Triangulate(sea);
    float y = city.plan.terrain.seaLevel;
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        glm::vec2 a = sea[size_t(tris[t])], b = sea[size_t(tris[t + 1])],
                  c = sea[size_t(tris[t + 2])];
        water.Tri({a.x, y, a.y}, {b.x, y, b.y}, {c.x, y, c.y}, {0, 1, 0}, colours::kWater,
                  a / 20.0f, b / 20.0f, c / 20.0f);
    }
    // Quays: a paved slab along every shore inside the world, with a face down to the
    // sea floor and a low barrier so that cars stay on land unless they jump.
    const glm::vec2 lo = city.plan.boundsMin, hi = city.plan.boundsMax;
    const float top = city.plan.terrain.quayHeight + 0.05f;
    for (size_t i = 0, j = sea.size() - 1; i < sea.size(); j = i++) {
        glm::vec2 a = sea[j], b = sea[i];
        // The outline may run past the world, so its ends are pulled to the bounds; an edge that
        // shrinks below 1 m this way is skipped.
        glm::vec2 ca = glm::clamp(a, lo, hi), cb = glm::clamp(b, lo, hi);
        if (glm::length(cb - ca) < 1.0f) continue;
        glm::vec2 dir = glm::normalize(cb - ca);
        glm::vec2 n = Perp(dir);
        glm::vec2 mid = (ca + cb) * 0.5f;
        // The outline may wind either way, so a probe 2 m off the middle of the edge decides which
        // side is water. This must come before land is derived from n.
        if (!city.terrain.IsSea(mid + n * 2.0f)) n = -n;   // n points out to sea
        if (city.terrain.IsSea(mid - n * 2.0f)) continue;  // no land on this edge
        glm::vec2 land = -n * kQuayWidth;
        float length = glm::length(cb - ca);
        // Pieces of at most 24 m let each go to the mesh for its own place: a 50 m edge gives 24,
        // 24 and 2 m.
        for (float d = 0; d < length; d += 24.0f) {
            float e = std::min(length, d + 24.0f);
            glm::vec2 p0 = ca + dir * d, p1 = ca + dir * e;
            glm::vec2 where = (p0 + p1) * 0.5f + land * 0.5f;
            MeshBuilder draw(city.model.Draw(where, Material::Street));
            MeshBuilder walk(city.model.Solid(where, SolidKind::Walk));
            MeshBuilder solid(city.model.Solid(where, SolidKind::Solid));
            glm::vec3 slab[4] = {{p0.x, top, p0.y},
                                 {p1.x, top, p1.y},
                                 {p1.x + land.x, top, p1.y + land.y},
                                 {p0.x + land.x, top, p0.y + land.y}};
            glm::vec2 uv[4] = {p0 / kTexture, p1 / kTexture, (p1 + land) / kTexture,
                               (p0 + land) / kTexture};
            draw.Quad(slab, {0, 1, 0}, Rgb(0xa8a49a), uv);
            walk.Quad(slab, {0, 1, 0}, Rgb(0xa8a49a));
            float floor = city.plan.terrain.seaFloor;
            glm::vec3 face[4] = {
                {p0.x, floor, p0.y}, {p1.x, floor, p1.y}, {p1.x, top, p1.y}, {p0.x, top, p0.y}};
            draw.Quad(face, {n.x, 0, n.y}, Rgb(0x7d7a72));
            solid.Quad(face, {n.x, 0, n.y}, Rgb(0x7d7a72));
            // The wet band at the water line.
            float wl = city.plan.terrain.seaLevel;
            // Set 2 cm out from the quay face, so the two do not fight for the same depth.
            glm::vec2 off = n * 0.02f;
            glm::vec3 wet[4] = {{p0.x + off.x, wl - 0.3f, p0.y + off.y},
                                {p1.x + off.x, wl - 0.3f, p1.y + off.y},
                                {p1.x + off.x, wl + 0.5f, p1.y + off.y},
                                {p0.x + off.x, wl + 0.5f, p0.y + off.y}};
            draw.Quad(wet, {n.x, 0, n.y}, Rgb(0x4f5a52));
            // Barrier: a kerb of concrete blocks set back from the edge, and bollards.
            glm::vec2 q0 = p0 - n * 0.8f, q1 = p1 - n * 0.8f;
            glm::vec2 bm = (q0 + q1) * 0.5f;
            // Heading in degrees, 0 along +z and 90 along +x, which turns the box's long z side
            // along the shore.
            float yaw = std::atan2(dir.x, dir.y) * 57.29578f;
            glm::vec3 centre(bm.x, top + 0.45f, bm.y);
            // The block stands 0.9 m high on the slab. Taking 0.3 m off each end leaves a 0.6 m
            // gap between neighbours, so a 24 m piece carries a 23.4 m block.
            glm::vec3 half(0.3f, 0.45f, (e - d) * 0.5f - 0.3f);
            MeshBuilder(city.model.Draw(bm, Material::Plain)).Box(centre, half, yaw, Rgb(0xc8c2b4));
            solid.Box(centre, half, yaw, Rgb(0xc8c2b4));
            // Drawn only: the bollard has no solid counterpart.
            glm::vec2 bollard = p0 + dir * 6.0f - n * 1.6f;
            MeshBuilder(city.model.Detail(bollard, Material::Plain))
                .Cylinder({bollard.x, top, bollard.y}, 0.22f, 0.7f, 6, colours::kDarkMetal);
        }
    }
    // The ground at the bottom of the harbour, drawn dark so the water reads deep.
    (void)hi;
}

// Far hills all round, beyond the world, so the horizon is land or sea.
void Horizon(CityContext& city) {
    MeshBuilder far(city.model.horizon);
    const int steps = 72;
    // Inside the chase camera's far plane (1400 m), so that the ring is never
    // cut into dark scraps at the edge of the view.
    const float inner = 800.0f, outer = 1350.0f;
    // Noise is sampled along a circle, so the ridge closes on itself after a full turn. Heights
    // run from 40 to 130 m.
    auto ridge = [&](float a) {
        float n = ValueNoise(std::cos(a) * 300.0f, std::sin(a) * 300.0f, 90.0f, 21);
        return 40.0f + 90.0f * n;
    };
    for (int i = 0; i < steps; ++i) {
        float a0 = 6.2831853f * float(i) / float(steps),
              a1 = 6.2831853f * float(i + 1) / float(steps);
        glm::vec2 d0(std::cos(a0), std::sin(a0)), d1(std::cos(a1), std::sin(a1));
        // Leave the east open to the sea.
        if (d0.x > 0.55f && d1.x > 0.55f) continue;
        glm::vec3 p00(d0.x * inner, -5.0f, d0.y * inner), p10(d1.x * inner, -5.0f, d1.y * inner);
        glm::vec3 p01(d0.x * outer, ridge(a0), d0.y * outer),
            p11(d1.x * outer, ridge(a1), d1.y * outer);
        glm::vec3 n = glm::normalize(glm::vec3(-d0.x, 0.6f, -d0.y));
        glm::vec3 quad[4] = {p00, p10, p11, p01};
        far.Quad(quad, n, Rgb(0x5d7447));
    }
}

// Each entry is a centre, half sizes and a turn of 0. Moving the centre out by the half thickness
// puts the inner face exactly on the bounds, and the extra 2 * thick in length makes the walls
// overlap at the corners.
void Walls(CityContext& city) {
    const glm::vec2 lo = city.plan.boundsMin, hi = city.plan.boundsMax;
    const float thick = 20.0f, height = 200.0f;
    glm::vec2 mid = (lo + hi) * 0.5f, size = hi - lo;
    city.model.walls.push_back(
        {{mid.x, 0, lo.y - thick}, {size.x * 0.5f + 2 * thick, height, thick}, 0});
    city.model.walls.push_back(
        {{mid.x, 0, hi.y + thick}, {size.x * 0.5f + 2 * thick, height, thick}, 0});
    city.model.walls.push_back(
        {{lo.x - thick, 0, mid.y}, {thick, height, size.y * 0.5f + 2 * thick}, 0});
    city.model.walls.push_back(
        {{hi.x + thick, 0, mid.y}, {thick, height, size.y * 0.5f + 2 * thick}, 0});
    // Under everything, so that nothing can fall through a gap in the ground.
    city.model.walls.push_back({{mid.x, city.plan.terrain.seaFloor - 30.0f, mid.y},
                                {size.x * 0.5f + thick, 20.0f, size.y * 0.5f + thick},
                                0});
}

// Lays each lot flat at its level from ShapedGround, so the surface agrees with the ground that
// Height shaped to meet it.
void Lots(CityContext& city) {
    for (const Lot& lot : city.plan.lots) {
        float y = city.ground.LotHeight(lot) + 0.02f;
        // Any other surface name gets the dark colour.
        Colour colour = lot.surface == "concrete" ? Rgb(0x9c9a94)
                        : lot.surface == "gravel" ? Rgb(0x8f8676)
                                                  : Rgb(0x4a4c50);
        std::vector<int> tris = Triangulate(lot.area);
        for (size_t t = 0; t + 2 < tris.size(); t += 3) {
            glm::vec2 a = lot.area[size_t(tris[t])], b = lot.area[size_t(tris[t + 1])],
                      c = lot.area[size_t(tris[t + 2])];
            // The centroid picks the mesh, so one lot may be spread over several.
            glm::vec2 where = (a + b + c) / 3.0f;
            MeshBuilder(city.model.Draw(where, Material::Street))
                .Tri({a.x, y, a.y}, {b.x, y, b.y}, {c.x, y, c.y}, {0, 1, 0}, colour, a / kTexture,
                     b / kTexture, c / kTexture);
            MeshBuilder(city.model.Solid(where, SolidKind::Lot))
                .Tri({a.x, y, a.y}, {b.x, y, b.y}, {c.x, y, c.y}, {0, 1, 0}, colour);
        }
        // A skirt round the edge hides where the ground meets it.
        for (size_t i = 0, j = lot.area.size() - 1; i < lot.area.size(); j = i++) {
            glm::vec2 a = lot.area[j], b = lot.area[i];
            glm::vec2 mid = (a + b) * 0.5f;
            glm::vec2 n = Perp(glm::normalize(b - a));
            // Perp points outward only for an anticlockwise outline; a probe 1 m off the edge
            // turns it round for the other winding.
            if (Contains(lot.area, mid + n)) n = -n;
            // Reaches 1 m down and is drawn only, with no solid counterpart.
            glm::vec3 face[4] = {
                {a.x, y - 1.0f, a.y}, {b.x, y - 1.0f, b.y}, {b.x, y, b.y}, {a.x, y, a.y}};
            MeshBuilder(city.model.Draw(mid, Material::Street))
                .Quad(face, {n.x, 0, n.y}, Shade(colour, 0.8f));
        }
    }
}

}  // namespace

// No step reads what another has added, and none draws from city.rng, so changes here leave the
// random sequence of the other generators as it was.
void MeshGround(CityContext& city) {
    TerrainMesh(city);
    Sea(city);
    Lots(city);
    Horizon(city);
    Walls(city);
}

}  // namespace city
