/*
 * Turns a building spec into plain and textured faces, stacked from a plinth below the ground up
 * to the roof, and adds one collision box. BuildMass passes the footprint, or an inset copy above
 * a setback, to the wall, cap and roof helpers. They rely on the corner order of the spec: corners
 * 0 to 1 are the front and 0 to 3 the depth. Some details draw from city.rng, so adding, dropping
 * or moving a draw changes what later draws receive.
 */
#include "driving/city/BuildingMass.h"

#include <algorithm>
#include <cmath>

#include "driving/city/MeshBuilder.h"
#include "driving/city/Palette.h"

namespace city {
namespace {

// One repeat of a facade texture covers four bays across and four floors up. The texture
// coordinates are divided by these numbers, so they must match the artwork.
constexpr float kBaysPerTexture = 4.0f;
constexpr float kFloorsPerTexture = 4.0f;

glm::vec2 Centre(const glm::vec2 c[4]) {
    return (c[0] + c[1] + c[2] + c[3]) * 0.25f;
}

// Scales the quad about its centre. On a square each wall moves by exactly the given distance: 20
// by 20 with 1 gives a factor of 0.9, so 18 by 18. On a long footprint the end walls move further
// than the long ones. A negative distance enlarges the quad, and the floor of 0.1 stops a large
// one from turning it inside out.
void Inset(const glm::vec2 in[4], float by, glm::vec2 out[4]) {
    glm::vec2 centre = Centre(in);
    for (int k = 0; k < 4; ++k) {
        glm::vec2 d = in[k] - centre;
        float len = glm::length(d);
        out[k] = centre + d * std::max(0.1f, (len - by * 1.41421f) / len);
    }
}

void Cap(MeshBuilder& mesh, const glm::vec2 c[4], float y, Colour colour) {
    glm::vec3 p[4] = {
        {c[0].x, y, c[0].y}, {c[1].x, y, c[1].y}, {c[2].x, y, c[2].y}, {c[3].x, y, c[3].y}};
    mesh.Quad(p, {0, 1, 0}, colour);
}

void PlainWalls(MeshBuilder& mesh, const glm::vec2 c[4], float y0, float y1, Colour colour) {
    std::vector<glm::vec2> footprint(c, c + 4);
    glm::vec2 centre = Centre(c);
    for (int k = 0; k < 4; ++k) {
        glm::vec2 a = c[k], b = c[(k + 1) % 4];
        glm::vec2 n = Perp(glm::normalize(b - a));
        // Perp may point to either side, so the normal is turned away from the centre. This makes
        // the corner winding irrelevant, as long as the centre lies inside the quad.
        if (glm::dot(n, (a + b) * 0.5f - centre) < 0) n = -n;
        glm::vec3 p[4] = {{a.x, y0, a.y}, {b.x, y0, b.y}, {b.x, y1, b.y}, {a.x, y1, a.y}};
        mesh.Quad(p, {n.x, 0, n.y}, colour);
    }
}

// A low wall round the roof edge.
void Parapet(MeshBuilder& mesh, const glm::vec2 c[4], float y, float height, Colour colour) {
    // Each side is built from three strips: the outer face, an inner face on this smaller quad,
    // and a top that joins the two.
    glm::vec2 inner[4];
    Inset(c, 0.35f, inner);
    PlainWalls(mesh, c, y, y + height, colour);
    glm::vec2 centre = Centre(c);
    for (int k = 0; k < 4; ++k) {
        glm::vec2 a = inner[k], b = inner[(k + 1) % 4];
        glm::vec2 n = Perp(glm::normalize(b - a));
        if (glm::dot(n, (a + b) * 0.5f - centre) > 0) n = -n;  // faces inwards
        glm::vec3 p[4] = {
            {a.x, y, a.y}, {b.x, y, b.y}, {b.x, y + height, b.y}, {a.x, y + height, a.y}};
        mesh.Quad(p, {n.x, 0, n.y}, Shade(colour, 0.85f));
        glm::vec3 top[4] = {{c[k].x, y + height, c[k].y},
                            {c[(k + 1) % 4].x, y + height, c[(k + 1) % 4].y},
                            {b.x, y + height, b.y},
                            {a.x, y + height, a.y}};
        mesh.Quad(top, {0, 1, 0}, Shade(colour, 1.08f));
    }
}

// A pitched roof over the quad: the ridge runs along the front for a gable,
// shortened at both ends for a hip.
void Pitched(MeshBuilder& mesh, const glm::vec2 c[4], float y, float pitch, bool hip, Colour roof,
             Colour gable) {
    const float overhang = 0.35f;
    glm::vec2 along = glm::normalize(c[1] - c[0]);
    glm::vec2 back = glm::normalize(c[3] - c[0]);
    // The eaves are pushed out along both axes, so the roof covers more than the walls below it.
    glm::vec2 o[4] = {
        c[0] - along * overhang - back * overhang, c[1] + along * overhang - back * overhang,
        c[2] + along * overhang + back * overhang, c[3] - along * overhang + back * overhang};
    float depth = glm::length(c[3] - c[0]);
    // The pitch is the rise over half the wall depth: a depth of 10 at pitch 0.7 rises 3.5. The
    // overhang is not counted.
    float rise = depth * 0.5f * pitch;
    glm::vec2 r0 = (o[0] + o[3]) * 0.5f, r1 = (o[1] + o[2]) * 0.5f;
    if (hip) {
        // Each ridge end moves in by half the depth, but by at most 30 percent of the ridge, so at
        // least 40 percent remains. With depth 10 and a ridge of 12, each end moves 3.6 and 4.8 is
        // left.
        float in = std::min(depth * 0.5f, glm::length(r1 - r0) * 0.3f);
        r0 += along * in;
        r1 -= along * in;
    }
    glm::vec3 R0(r0.x, y + rise, r0.y), R1(r1.x, y + rise, r1.y);
    auto at = [&](int k) { return glm::vec3(o[k].x, y, o[k].y); };
    // The normal swaps run and rise: a slope going back by half the depth and up by the rise is
    // perpendicular to one leaning forward by the rise and up by half the depth.
    glm::vec3 front =
        glm::normalize(glm::vec3(-back.x, 0, -back.y) * rise + glm::vec3(0, depth * 0.5f, 0));
    glm::vec3 rear =
        glm::normalize(glm::vec3(back.x, 0, back.y) * rise + glm::vec3(0, depth * 0.5f, 0));
    glm::vec3 f[4] = {at(0), at(1), R1, R0};
    mesh.Quad(f, front, roof);
    glm::vec3 b[4] = {at(3), at(2), R1, R0};
    mesh.Quad(b, rear, Shade(roof, 0.92f));
    glm::vec3 side0 = glm::vec3(-along.x, 0, -along.y), side1 = -side0;
    if (hip) {
        // The hip ends use a fixed upward lean for their normals, whatever the pitch, so their
        // shading is approximate.
        mesh.Tri(at(0), at(3), R0, glm::normalize(side0 + glm::vec3(0, 0.8f, 0)),
                 Shade(roof, 0.96f));
        mesh.Tri(at(1), at(2), R1, glm::normalize(side1 + glm::vec3(0, 0.8f, 0)),
                 Shade(roof, 0.96f));
    } else {
        // Gable ends are wall.
        glm::vec2 e0 = (c[0] + c[3]) * 0.5f, e1 = (c[1] + c[2]) * 0.5f;
        // The wall triangle stands on the wall line, not the overhang, and stops 0.1 below the
        // ridge to stay under the roof.
        mesh.Tri({c[0].x, y, c[0].y}, {c[3].x, y, c[3].y}, {e0.x, y + rise - 0.1f, e0.y}, side0,
                 gable);
        mesh.Tri({c[1].x, y, c[1].y}, {c[2].x, y, c[2].y}, {e1.x, y + rise - 0.1f, e1.y}, side1,
                 gable);
    }
}

void Sawtooth(MeshBuilder& mesh, const glm::vec2 c[4], float y, Colour roof) {
    glm::vec2 along = c[1] - c[0];
    glm::vec2 back = c[3] - c[0];
    // One tooth for each full 8 units of front, and never fewer than two: a front of 20 gets two
    // teeth of 10.
    int teeth = std::max(2, int(glm::length(along) / 8.0f));
    for (int t = 0; t < teeth; ++t) {
        glm::vec2 a = c[0] + along * (float(t) / float(teeth));
        glm::vec2 b = c[0] + along * (float(t + 1) / float(teeth));
        glm::vec3 a0(a.x, y, a.y), b0(b.x, y, b.y);
        glm::vec3 a1(a.x + back.x, y, a.y + back.y), b1(b.x + back.x, y, b.y + back.y);
        glm::vec3 up(0, 3.0f, 0);
        glm::vec2 dir = glm::normalize(along);
        // Glazed upright face, then the sloping roof back down.
        glm::vec3 glaze[4] = {b0, b1, b1 + up, b0 + up};
        mesh.Quad(glaze, {dir.x, 0, dir.y}, Rgb(0x6f8796));
        glm::vec3 slope[4] = {a0, a1, b1 + up, b0 + up};
        // The normal assumes a run of 8 for the rise of 3. It is exact for teeth 8 long and close
        // for others.
        mesh.Quad(slope, glm::normalize(glm::vec3(-dir.x * 3.0f, 8.0f, -dir.y * 3.0f)), roof);
        glm::vec2 n = glm::normalize(back);
        mesh.Tri(a0, b0, b0 + up, {-n.x, 0, -n.y}, Shade(roof, 0.9f));
        mesh.Tri(a1, b1, b1 + up, {n.x, 0, n.y}, Shade(roof, 0.9f));
    }
}

void RoofClutter(CityContext& city, MeshBuilder& mesh, const glm::vec2 c[4], float y) {
    glm::vec2 centre = Centre(c);
    glm::vec2 along = c[1] - c[0], back = c[3] - c[0];
    int count = city.rng.Int(1, 3);
    for (int k = 0; k < count; ++k) {
        glm::vec2 p =
            c[0] + along * city.rng.Range(0.2f, 0.8f) + back * city.rng.Range(0.25f, 0.75f);
        float yaw = std::atan2(along.x, along.y) * 57.29578f;
        glm::vec3 half(city.rng.Range(0.8f, 2.2f), city.rng.Range(0.6f, 1.4f),
                       city.rng.Range(0.8f, 2.0f));
        // The centre is raised by the half height, so the box rests on the roof.
        mesh.Box({p.x, y + half.y, p.y}, half, yaw, Rgb(0x9ea3a8));
    }
    if (city.rng.Chance(0.3f))
        mesh.Cylinder({centre.x + 1.5f, y, centre.y}, 1.4f, 3.2f, 8, Rgb(0x8a7d6d));
}

// A whole number from 0 to 99 fixed by where the building stands, so that
// the roof's dress leaves the city's own random sequence as it was.
int RoofDie(glm::vec2 centre) {
    // Positions are cut into quarter-unit cells, so 10.3 becomes cell 41. The cast to a signed
    // integer comes first because converting a negative float straight to unsigned is undefined;
    // after that the wrap-around is well defined.
    uint32_t h = uint32_t(int32_t(std::floor(centre.x * 4.0f))) * 73856093u ^
                 uint32_t(int32_t(std::floor(centre.y * 4.0f))) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return int(h % 100u);
}

// A tower's roof seen from above: a lift and plant house in a darker trim,
// and on some a planted roof or rows of solar panels round it.
void TowerRoof(MeshBuilder& mesh, const glm::vec2 c[4], float y, Colour trim) {
    const glm::vec2 centre = Centre(c);
    const int die = RoofDie(centre);
    glm::vec2 inner[4];
    Inset(c, 1.0f, inner);
    // Rolls 0 to 29 give the planted roof, 30 to 54 the panels, and the rest only the house. The
    // planted layer lies 0.12 above the roof so that the two surfaces do not flicker.
    if (die < 30) {
        Cap(mesh, inner, y + 0.12f, colours::kGrass);
    } else if (die < 55) {
        const glm::vec2 along = inner[1] - inner[0], back = inner[3] - inner[0];
        const float yaw = std::atan2(along.x, along.y) * 57.29578f - 90.0f;
        // One row per 3 units of depth, from one to six, each centred in its own strip: a depth of
        // 14 gives four rows, the first an eighth of the way back.
        const int rows = std::clamp(int(glm::length(back) / 3.0f), 1, 6);
        for (int r = 0; r < rows; ++r) {
            glm::vec2 p = inner[0] + along * 0.5f + back * ((float(r) + 0.5f) / float(rows));
            mesh.Box({p.x, y + 0.35f, p.y}, {glm::length(along) * 0.4f, 0.05f, 0.8f}, yaw,
                     Rgb(0x2c3e5c));
        }
    }
    glm::vec2 house[4];
    // The inset is 55 percent of half the shorter side, so the house scales with the roof: on a 20
    // by 20 roof it is 9 by 9.
    const float shrink = 0.5f * std::min(glm::length(c[1] - c[0]), glm::length(c[3] - c[0]));
    Inset(c, shrink * 0.55f, house);
    // The same roll picks one of three heights, 3.2, 4.0 or 4.8, without a new random draw.
    const float top = y + 3.2f + float(die % 3) * 0.8f;
    PlainWalls(mesh, house, y, top, Shade(trim, 0.78f));
    Cap(mesh, house, top, Shade(trim, 0.7f));
}

}  // namespace

void TexturedWalls(engine::MeshData& data, const glm::vec2 c[4], float y0, float y1, Colour colour,
                   float bay, float vScale, bool vFromTop, float uStart, float yRef) {
    MeshBuilder mesh(data);
    glm::vec2 centre = Centre(c);
    // The coordinate carries on from wall to wall, so the pattern continues round each corner.
    float u = uStart;
    for (int k = 0; k < 4; ++k) {
        glm::vec2 a = c[k], b = c[(k + 1) % 4];
        float length = glm::length(b - a);
        // Whole bays only, so windows never end cut at a corner.
        float bays = std::max(1.0f, std::round(length / bay));
        glm::vec2 n = Perp(glm::normalize(b - a));
        if (glm::dot(n, (a + b) * 0.5f - centre) < 0) n = -n;
        // A wall of 20 with a bay of 3 rounds to 7 bays, each stretched to about 2.86, and u
        // advances by 1.75.
        float u0 = u, u1 = u + bays / kBaysPerTexture;
        // With vFromTop the texture spans the wall's height exactly once, and vScale and yRef have
        // no effect. Otherwise v falls as the wall rises from yRef: with floors of 3.2, a height
        // of 12.8 reaches -1, one whole repeat. The texture must therefore wrap.
        float v0 = vFromTop ? 1.0f : -(y0 - yRef) * vScale;
        float v1 = vFromTop ? 0.0f : -(y1 - yRef) * vScale;
        glm::vec3 p[4] = {{a.x, y0, a.y}, {b.x, y0, b.y}, {b.x, y1, b.y}, {a.x, y1, a.y}};
        glm::vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        mesh.Quad(p, {n.x, 0, n.y}, colour, uv);
        u = u1;
    }
}

void BuildMass(CityContext& city, const BuildingSpec& spec) {
    const glm::vec2* c = spec.corners;
    glm::vec2 centre = Centre(c);
    CityModel& model = city.model;
    const DistrictPalette& palette = PaletteOf(spec.style);
    MeshBuilder plain(model.Draw(centre, Material::Plain));
    const float base = spec.ground;
    const float shopTop = base + spec.shopHeight;
    const float top = shopTop + float(spec.floors) * spec.floorHeight;
    const float bay = spec.style == Style::Towers    ? 3.0f
                      : spec.style == Style::Harbour ? 6.0f
                                                     : 3.4f;
    // The start is shifted by whole bays, so neighbouring facades differ but no window is cut at
    // the first corner.
    const float uStart = float(city.rng.Int(0, 3)) / kBaysPerTexture;

    // Plinth from under the ground up to the street.
    PlainWalls(plain, c, spec.lowest - 1.0f, base, Shade(palette.trim, 0.6f));
    if (spec.shopHeight > 0)
        TexturedWalls(model.Draw(centre, ShopFront(spec.style)), c, base, shopTop, Rgb(0xffffff),
                      bay, 1.0f, true, uStart, base);
    glm::vec2 upper[4] = {c[0], c[1], c[2], c[3]};
    const float vScale = 1.0f / (spec.floorHeight * kFloorsPerTexture);
    Material facade = UpperFacade(spec.style);
    float wallTop = top;
    // Only towers above 12 floors step in. The division drops the remainder: 13 floors split into
    // 8 below and 5 above.
    if (spec.setback > 0 && spec.floors > 12) {
        int lower = spec.floors * 2 / 3;
        float split = shopTop + float(lower) * spec.floorHeight;
        TexturedWalls(model.Draw(centre, facade), c, shopTop, split, spec.wall, bay, vScale, false,
                      uStart, shopTop);
        // The parapet and cap close the lower block and form the terrace. From the next inset on,
        // upper is the footprint that the roof is built on.
        Parapet(plain, c, split, 0.9f, palette.trim);
        Cap(plain, c, split, palette.roof);
        Inset(c, spec.setback, upper);
        // v is still measured from shopTop, not from the split, so the floor rows continue in step
        // across the terrace.
        TexturedWalls(model.Draw(centre, facade), upper, split, top, spec.wall, bay, vScale, false,
                      uStart, shopTop);
    } else if (spec.floors > 0) {
        TexturedWalls(model.Draw(centre, facade), c, shopTop, top, spec.wall, bay, vScale, false,
                      uStart, shopTop);
    }
    // A band between the shop fronts and the floors above.
    if (spec.shopHeight > 0 && spec.floors > 0) {
        glm::vec2 band[4];
        // The negative inset makes the band stand out from the wall, so it covers the joint from
        // 0.1 below to 0.35 above without sharing a plane with it.
        Inset(c, -0.12f, band);
        PlainWalls(plain, band, shopTop - 0.1f, shopTop + 0.35f, palette.trim);
        Cap(plain, band, shopTop + 0.35f, palette.trim);
    }
    switch (spec.roofKind) {
        case 1:
        case 2:
        case 4: {
            glm::vec2 cornice[4];
            Inset(upper, -0.15f, cornice);
            PlainWalls(plain, cornice, wallTop - 0.35f, wallTop, palette.trim);
            // For a depth of 10 these pitches rise 1.25 for the shallow gable, 3.5 for the hip and
            // 4.25 for the plain gable.
            float pitch = spec.roofKind == 4 ? 0.25f : spec.roofKind == 2 ? 0.7f : 0.85f;
            Pitched(plain, upper, wallTop, pitch, spec.roofKind == 2, spec.roof, spec.wall);
            if (spec.style == Style::OldTown || spec.style == Style::Suburb) {
                glm::vec2 p = upper[0] + (upper[1] - upper[0]) * city.rng.Range(0.2f, 0.8f) +
                              (upper[3] - upper[0]) * 0.3f;
                // With a half height of 1.2 centred 1.8 up, the box reaches from 0.6 to 3.0 above
                // the wall top.
                plain.Box({p.x, wallTop + 1.8f, p.y}, {0.35f, 1.2f, 0.35f}, 0, Rgb(0x8a5a44));
            }
            break;
        }
        case 3:
            Cap(plain, upper, wallTop, spec.roof);
            Sawtooth(plain, upper, wallTop, spec.roof);
            break;
        // Any kind not listed above also gets the flat roof.
        default:
            Cap(plain, upper, wallTop, palette.roof);
            Parapet(plain, upper, wallTop, spec.style == Style::Towers ? 1.2f : 0.8f, palette.trim);
            RoofClutter(city, plain, upper, wallTop);
            // A crowned tower skips TowerRoof, since the crown block takes the middle of the roof
            // instead.
            if (spec.style == Style::Towers && !spec.crown)
                TowerRoof(plain, upper, wallTop, palette.trim);
            if (spec.crown) {
                glm::vec2 crown[4];
                Inset(upper, 2.5f, crown);
                PlainWalls(plain, crown, wallTop, wallTop + 6.0f, Shade(spec.wall, 0.9f));
                Cap(plain, crown, wallTop + 6.0f, palette.trim);
                glm::vec2 m = Centre(crown);
                plain.Cylinder({m.x, wallTop + 6.0f, m.y}, 0.25f, 14.0f, 5, Rgb(0xd0d3d6));
            }
            break;
    }
    // Collision: the whole mass as one box (two for a stepped tower).
    glm::vec2 along = c[1] - c[0];
    // The 90 degrees are taken off so that a front running along x gives a yaw of 0, which lines
    // the box's x half extent up with the front.
    float yaw = std::atan2(along.x, along.y) * 57.29578f - 90.0f;
    // Only the front and one side are measured, so the box fits a rectangular footprint. It runs
    // from the plinth's foot to the wall top; pitched roofs, parapets and crowns rise above it
    // without collision.
    float w = glm::length(along) * 0.5f, d = glm::length(c[3] - c[0]) * 0.5f;
    float h0 = spec.lowest - 1.0f;
    MeshBuilder(model.Solid(centre, SolidKind::Solid))
        .Box({centre.x, (h0 + wallTop) * 0.5f, centre.y}, {w, (wallTop - h0) * 0.5f, d}, yaw,
             Rgb(0x808080), true);
}

}  // namespace city
