/*
 * Builds the city's landmarks and the front gardens of suburban houses from simple boxes, prisms,
 * cylinders, cones and beams. PlaceLandmark picks a builder by the landmark's kind; each builder
 * finds its base height, adds detailed shapes to the drawn meshes and much simpler ones to the
 * collision meshes. Most sizes are fixed numbers stacked upwards from that base, so changing one
 * height means moving the parts above it and the collision shape as well. Ground is then marked in
 * the city's occupancy.
 */
#include "driving/city/Landmarks.h"

#include <cmath>

#include "driving/city/BuildingMass.h"
#include "driving/city/MeshBuilder.h"
#include "driving/city/Palette.h"

namespace city {
namespace {

constexpr float kPi = 3.14159265f;

// Ground axes of a turned landmark. To maps a local offset to the world, with u along x and w
// along z.
struct Frame {
    glm::vec2 at, x, z;  // the landmark's own axes on the ground
    glm::vec2 To(float u, float w) const { return at + x * u + z * w; }
};

// Yaw is in degrees and turns +z towards +x, as MeshBuilder::Box does, so boxes given l.yaw line
// up with points from To. At yaw 90, To(0, 38) lies 38 along world +x.
Frame FrameOf(const Landmark& l) {
    float r = l.yaw * kPi / 180.0f;
    return {l.at, {std::cos(r), -std::sin(r)}, {std::sin(r), std::cos(r)}};
}

glm::vec3 Up(glm::vec2 p, float y) {
    return {p.x, y, p.y};
}

// Corners run round the square, each one a neighbour of the next, which is the order Prism needs
// for its walls. half is half the side length.
void Square(const Frame& f, float half, glm::vec2 out[4]) {
    out[0] = f.To(-half, -half), out[1] = f.To(half, -half);
    out[2] = f.To(half, half), out[3] = f.To(-half, half);
}

// A 28-sided paved disc at height y that can be drawn and walked on, with a drawn skirt reaching 1
// below its edge to hide uneven ground. The area marked as occupied is 3 wider than the paving.
void Plaza(CityContext& city, glm::vec2 at, float radius, float y, Colour paving) {
    MeshBuilder draw(city.model.Draw(at, Material::Street));
    MeshBuilder walk(city.model.Solid(at, SolidKind::Walk));
    const int sides = 28;
    for (int i = 0; i < sides; ++i) {
        float a0 = 2 * kPi * float(i) / float(sides), a1 = 2 * kPi * float(i + 1) / float(sides);
        glm::vec2 p0 = at + glm::vec2(std::cos(a0), std::sin(a0)) * radius;
        glm::vec2 p1 = at + glm::vec2(std::cos(a1), std::sin(a1)) * radius;
        draw.Tri(Up(at, y), Up(p0, y), Up(p1, y), {0, 1, 0}, paving, at / 6.0f, p0 / 6.0f,
                 p1 / 6.0f);
        walk.Tri(Up(at, y), Up(p0, y), Up(p1, y), {0, 1, 0}, paving);
        glm::vec3 skirt[4] = {Up(p0, y - 1.0f), Up(p1, y - 1.0f), Up(p1, y), Up(p0, y)};
        glm::vec2 n = glm::normalize((p0 + p1) * 0.5f - at);
        draw.Quad(skirt, {n.x, 0, n.y}, Shade(paving, 0.8f));
    }
    city.occupancy.MarkDisc(at, radius + 3.0f);
}

void Spire(CityContext& city, const Landmark& l) {
    Frame f = FrameOf(l);
    float y = city.ground.Height(l.at) + 0.2f;
    Plaza(city, l.at, 34.0f * l.scale, y, Rgb(0xc9c5bc));
    MeshBuilder plain(city.model.Draw(l.at, Material::Plain));
    engine::MeshData& glass = city.model.Draw(l.at, Material::Glass);
    // half is multiplied by the landmark's scale, while height is used as it stands.
    struct Tier {
        float half, height;
    };
    const Tier tiers[] = {{17, 78}, {13, 50}, {9, 36}};
    float base = y;
    Colour tint = Rgb(0x9fb6cf);
    // The podium starts 2 below the plaza so that its foot is buried; its half width of 18 doesn't
    // follow the scale.
    plain.Prism({f.To(-18, -18), f.To(18, -18), f.To(18, 18), f.To(-18, 18)}, y - 2.0f, y + 6.0f,
                Rgb(0x5b6068), Rgb(0x5b6068));
    base = y + 6.0f;
    // Each tier stands on the one before: the three heights add up to 164, so base goes from y + 6
    // to y + 170.
    for (const Tier& t : tiers) {
        glm::vec2 q[4];
        Square(f, t.half * l.scale, q);
        TexturedWalls(glass, q, base, base + t.height, tint, 3.0f, 1.0f / (3.6f * 4.0f), false,
                      0.0f, base);
        glm::vec2 lip[4];
        // The cornice sticks out 0.4 beyond the glass, and its top closes the tier like a roof. It
        // rises 0.6 into the foot of the next, narrower tier.
        Square(f, t.half * l.scale + 0.4f, lip);
        plain.Prism({lip[0], lip[1], lip[2], lip[3]}, base + t.height - 0.5f,
                    base + t.height + 0.6f, Rgb(0xdcdfe2), Rgb(0xb8bcc0));
        base += t.height;
    }
    glm::vec3 top = Up(l.at, base + 0.6f);
    plain.Cone(top, 6.5f * l.scale, 26.0f, 8, Rgb(0xc7ccd1));
    // The mast starts 2 below the tip of the 26 high cone, so the two join without a gap.
    plain.Cylinder(top + glm::vec3(0, 24.0f, 0), 0.35f, 22.0f, 6, Rgb(0xe0e3e6));
    glm::vec2 q[4];
    Square(f, 18.0f, q);
    // One box with the podium's width stands in for all tiers, from y - 2 to y + 162; the setbacks
    // higher up aren't followed.
    MeshBuilder(city.model.Solid(l.at, SolidKind::Solid))
        .Box(Up(l.at, y + 80.0f), {18.0f, 82.0f, 18.0f}, l.yaw, Rgb(0x808080), true);
}

// out must be a horizontal unit vector: it is the discs' normal, and a vertical one would leave
// side without a direction. The layers sit 0, 0.05 and 0.1 off the wall so that rim, face and
// hands don't flicker through each other. The hands are fixed, one 1.3 long and the other about
// 0.95.
void ClockFace(MeshBuilder& mesh, glm::vec3 centre, glm::vec3 out) {
    mesh.Disc(centre, out, 2.0f, 16, Rgb(0x6b5a3c));
    mesh.Disc(centre + out * 0.05f, out, 1.7f, 16, Rgb(0xf3efe2));
    glm::vec3 side = glm::normalize(glm::cross(out, glm::vec3(0, 1, 0)));
    mesh.Beam(centre + out * 0.1f, centre + out * 0.1f + glm::vec3(0, 1.3f, 0), 0.06f,
              Rgb(0x222222));
    mesh.Beam(centre + out * 0.1f, centre + out * 0.1f + side * 0.9f + glm::vec3(0, -0.3f, 0),
              0.06f, Rgb(0x222222));
}

void ClockTower(CityContext& city, const Landmark& l) {
    Frame f = FrameOf(l);
    float y = city.ground.Height(l.at) + 0.2f;
    Plaza(city, l.at, 26.0f, y, Rgb(0xb8a488));
    MeshBuilder plain(city.model.Draw(l.at, Material::Plain));
    const float half = 4.5f, shaft = 30.0f;
    Colour stone = Rgb(0xd9c7a2), dark = Rgb(0xb3a07c);
    glm::vec2 q[4];
    // q is refilled for each storey, so every Prism uses the size set by the Square call just
    // before it.
    Square(f, half + 0.8f, q);
    plain.Prism({q[0], q[1], q[2], q[3]}, y - 1.0f, y + 3.0f, dark, dark);
    Square(f, half, q);
    plain.Prism({q[0], q[1], q[2], q[3]}, y + 3.0f, y + shaft, stone, stone);
    for (float band : {12.0f, 22.0f}) {
        Square(f, half + 0.25f, q);
        plain.Prism({q[0], q[1], q[2], q[3]}, y + band, y + band + 0.6f, dark, dark);
    }
    // Clock on each face, an open belfry, a copper spire.
    for (int k = 0; k < 4; ++k) {
        // Quarter turns give +x, +z, -x and -z of the tower in turn. A face of radius 2 centred at
        // y + 26 fits between the upper band, ending at y + 22.6, and the top of the shaft at y +
        // 30.
        float a = float(k) * kPi * 0.5f;
        glm::vec2 d = f.x * std::cos(a) + f.z * std::sin(a);
        ClockFace(plain, Up(l.at + d * (half + 0.05f), y + 26.0f), {d.x, 0, d.y});
    }
    // This square serves the slab below the belfry, the four posts and the slab above, so q must
    // stay unchanged until the last of them.
    Square(f, half + 0.3f, q);
    plain.Prism({q[0], q[1], q[2], q[3]}, y + shaft, y + shaft + 0.6f, dark, dark);
    for (int k = 0; k < 4; ++k) {
        // Posts move 12% from the slab's corners towards the middle. They span y + 30.6 to y + 36,
        // exactly the space between the two slabs.
        glm::vec2 c = q[k] + (l.at - q[k]) * 0.12f;
        plain.Box(Up(c, y + shaft + 3.3f), {0.6f, 2.7f, 0.6f}, l.yaw, stone);
    }
    plain.Prism({q[0], q[1], q[2], q[3]}, y + shaft + 6.0f, y + shaft + 7.0f, dark, dark);
    plain.Cone(Up(l.at, y + shaft + 7.0f), half * 1.35f, 13.0f, 4, Rgb(0x5f9a82));
    // Starts 0.5 below the spire's tip at y + 50, so the pole is rooted in it.
    plain.Cylinder(Up(l.at, y + shaft + 19.5f), 0.12f, 3.0f, 4, Rgb(0xc8a64a));
    // A fountain on the square.
    glm::vec2 fountain = f.To(0, -15);
    plain.Cylinder(Up(fountain, y), 3.2f, 0.7f, 12, Rgb(0xcfc4b0));
    MeshBuilder(city.model.water).Cylinder(Up(fountain, y + 0.1f), 2.8f, 0.5f, 12, colours::kWater);
    plain.Cylinder(Up(fountain, y), 0.4f, 2.2f, 6, Rgb(0xcfc4b0));
    MeshBuilder solid(city.model.Solid(l.at, SolidKind::Solid));
    // The tower's collision box takes the plinth's width all the way up, from y - 1 to y + 41; the
    // fountain gets its own low box.
    solid.Box(Up(l.at, y + 20.0f), {half + 0.8f, 21.0f, half + 0.8f}, l.yaw, Rgb(0x808080), true);
    solid.Box(Up(fountain, y + 0.5f), {3.2f, 0.6f, 3.2f}, 0, Rgb(0x808080), true);
}

// The base height comes from the quay, not the ground under it, because the pier head rises from
// the sea floor. Everything is round, so the yaw isn't used.
void Lighthouse(CityContext& city, const Landmark& l) {
    float y = city.plan.terrain.quayHeight + 0.05f;
    MeshBuilder plain(city.model.Draw(l.at, Material::Plain));
    // A round pier head on piles.
    plain.Cylinder(Up(l.at, city.plan.terrain.seaFloor), 9.0f, y - city.plan.terrain.seaFloor, 16,
                   Rgb(0x9d9a92));
    // Only the top 2 units of the pier head can be walked on or hit; the drawn cylinder goes down
    // to the sea floor.
    MeshBuilder(city.model.Solid(l.at, SolidKind::Walk))
        .Cylinder(Up(l.at, y - 2.0f), 9.0f, 2.0f, 16, Rgb(0x9d9a92));
    const Colour red = Rgb(0xc4382c), white = Rgb(0xf1eee8);
    float h = y;
    // Five bands of 5.4 make a tower 27 high that narrows from 3.6 to 2.88. They have no tops of
    // their own; the gallery closes the last one.
    for (int band = 0; band < 5; ++band) {
        float r = 3.6f - 0.18f * float(band);
        plain.Cylinder(Up(l.at, h), r, 5.4f, 12, band % 2 ? red : white, false);
        h += 5.4f;
    }
    plain.Cylinder(Up(l.at, h), 3.6f, 0.4f, 12, colours::kDarkMetal);
    plain.Cylinder(Up(l.at, h + 0.4f), 1.9f, 3.0f, 10, Rgb(0xfff0b0));
    plain.Cone(Up(l.at, h + 3.4f), 2.4f, 2.6f, 10, red);
    // The collision shape keeps the bottom radius over the full height, so it is a little wider
    // than the drawn tower near the top.
    MeshBuilder(city.model.Solid(l.at, SolidKind::Solid))
        .Cylinder(Up(l.at, y), 3.6f, h - y, 10, Rgb(0x808080));
}

void Crane(CityContext& city, const Landmark& l) {
    Frame f = FrameOf(l);
    float y = city.ground.Height(l.at);
    MeshBuilder plain(city.model.Draw(l.at, Material::Plain));
    MeshBuilder solid(city.model.Solid(l.at, SolidKind::Solid));
    const Colour paint = Rgb(0xd9a21e), dark = Rgb(0x4a4d52);
    // The scale changes only the leg height; the 14 by 10 footprint and the boom stay the same
    // size.
    const float legs = 24.0f * l.scale;
    glm::vec2 feet[4] = {f.To(-7, -5), f.To(7, -5), f.To(7, 5), f.To(-7, 5)};
    for (glm::vec2 foot : feet) {
        plain.Beam(Up(foot, y), Up(foot, y + legs), 0.5f, paint);
        // Collision is limited to a post 4 high at each foot, which leaves the space between the
        // legs open.
        solid.Box(Up(foot, y + 2.0f), {0.6f, 2.0f, 0.6f}, l.yaw, dark, true);
    }
    plain.Beam(Up(f.To(-7, -5), y + legs), Up(f.To(-7, 5), y + legs), 0.6f, paint);
    plain.Beam(Up(f.To(7, -5), y + legs), Up(f.To(7, 5), y + legs), 0.6f, paint);
    // The low ties run along x at height 6, so the way through along z stays clear up to 5.6.
    plain.Beam(Up(f.To(-7, -5), y + 6), Up(f.To(7, -5), y + 6), 0.4f, paint);
    plain.Beam(Up(f.To(-7, 5), y + 6), Up(f.To(7, 5), y + 6), 0.4f, paint);
    // The boom reaches out over the water along +z of the landmark.
    plain.Beam(Up(f.To(0, -18), y + legs + 1.2f), Up(f.To(0, 38), y + legs + 1.2f), 0.9f, paint);
    plain.Box(Up(f.To(0, 2), y + legs + 3.2f), {3.0f, 1.6f, 2.5f}, l.yaw, Rgb(0xe8e4da));
    plain.Beam(Up(f.To(0, 0), y + legs + 1.2f), Up(f.To(0, 0), y + legs + 9.0f), 0.45f, paint);
    // The stays run from the mast top down to legs + 2, just inside the boom, whose upper side is
    // at legs + 2.1.
    plain.Beam(Up(f.To(0, 0), y + legs + 9.0f), Up(f.To(0, 36), y + legs + 2.0f), 0.12f, dark);
    plain.Beam(Up(f.To(0, 0), y + legs + 9.0f), Up(f.To(0, -16), y + legs + 2.0f), 0.12f, dark);
    plain.Box(Up(f.To(0, -15), y + legs - 0.4f), {2.0f, 1.4f, 1.8f}, l.yaw, Rgb(0x7d7f82));
}

void WaterTower(CityContext& city, const Landmark& l) {
    Frame f = FrameOf(l);
    float y = city.ground.Height(l.at);
    MeshBuilder plain(city.model.Draw(l.at, Material::Plain));
    const Colour leg = Rgb(0x7a8a96), tank = Rgb(0xb9c9d2);
    const float top = 20.0f;
    for (int k = 0; k < 4; ++k) {
        // The eighth of a turn puts the legs on the diagonals. They lean inwards, from 5.5 off the
        // axis at the ground to 3.6 under the tank.
        float a = float(k) * kPi * 0.5f + kPi * 0.25f;
        glm::vec2 d = (f.x * std::cos(a) + f.z * std::sin(a));
        plain.Beam(Up(l.at + d * 5.5f, y), Up(l.at + d * 3.6f, y + top), 0.3f, leg);
    }
    plain.Cylinder(Up(l.at, y + top), 5.0f, 7.0f, 16, tank);
    // The painted stripe is 0.08 wider than the tank, so it shows in front of the tank's wall; it
    // needs no top.
    plain.Cylinder(Up(l.at, y + top + 2.8f), 5.08f, 0.5f, 16, Rgb(0xc0503c), false);
    plain.Cone(Up(l.at, y + top + 7.0f), 5.3f, 2.4f, 16, Rgb(0x8fa0aa));
    plain.Cylinder(Up(l.at, y), 0.5f, top, 6, leg);
    // Only the central pipe is solid, at twice its drawn radius; the legs and tank have no
    // collision.
    MeshBuilder(city.model.Solid(l.at, SolidKind::Solid)).Cylinder(Up(l.at, y), 1.0f, top, 6, leg);
    city.occupancy.MarkDisc(l.at, 8.0f);
}

void Wheel(CityContext& city, const Landmark& l) {
    Frame f = FrameOf(l);
    float y = city.ground.Height(l.at);
    MeshBuilder plain(city.model.Draw(l.at, Material::Plain));
    // The hub sits 4 above the radius, so the rim clears the ground by 4. The lowest cabin hangs
    // 2.4 further down and still clears it by 1.6.
    const float radius = 24.0f * l.scale, hub = radius + 4.0f;
    const Colour frame = Rgb(0xf0efe9), cabin[3] = {Rgb(0xd8493a), Rgb(0x3f86c4), Rgb(0xe8b630)};
    glm::vec3 centre = Up(l.at, y + hub);
    glm::vec3 axisZ(f.z.x, 0, f.z.y);
    glm::vec3 axisX(f.x.x, 0, f.x.y);
    const int spokes = 16;
    // Two equal rims stand 1.2 either side of the centre, in the plane of the landmark's x axis
    // and the vertical; each has its own spokes and pair of legs.
    for (float side : {-1.2f, 1.2f}) {
        glm::vec3 c = centre + axisZ * side;
        for (int i = 0; i < spokes; ++i) {
            float a0 = 2 * kPi * float(i) / float(spokes),
                  a1 = 2 * kPi * float(i + 1) / float(spokes);
            glm::vec3 p0 = c + (axisX * std::cos(a0) + glm::vec3(0, std::sin(a0), 0)) * radius;
            glm::vec3 p1 = c + (axisX * std::cos(a1) + glm::vec3(0, std::sin(a1), 0)) * radius;
            plain.Beam(p0, p1, 0.3f, frame);
            plain.Beam(c, p0, 0.1f, frame);
        }
        // A-frame legs.
        plain.Beam(c, Up(Flat(c) + f.x * 14.0f, y), 0.45f, frame);
        plain.Beam(c, Up(Flat(c) - f.x * 14.0f, y), 0.45f, frame);
    }
    plain.Beam(centre - axisZ * 1.6f, centre + axisZ * 1.6f, 0.7f, Rgb(0xb0b3b6));
    for (int i = 0; i < spokes; ++i) {
        float a = 2 * kPi * float(i) / float(spokes);
        glm::vec3 p = centre + (axisX * std::cos(a) + glm::vec3(0, std::sin(a), 0)) * radius;
        // Cabins hang below their rim point and take only the yaw, so they stay level all round.
        // Sixteen cabins share three colours, so the last and the first are both the first colour.
        plain.Box(p - glm::vec3(0, 1.4f, 0), {1.1f, 1.0f, 1.0f}, l.yaw, cabin[i % 3]);
    }
    MeshBuilder solid(city.model.Solid(l.at, SolidKind::Solid));
    // One block on each side covers both legs there near the ground: it is 4 deep, and the legs
    // are 2.4 apart.
    solid.Box(Up(l.at + f.x * 12.0f, y + 2.0f), {1.0f, 2.0f, 2.0f}, l.yaw, frame, true);
    solid.Box(Up(l.at - f.x * 12.0f, y + 2.0f), {1.0f, 2.0f, 2.0f}, l.yaw, frame, true);
    city.occupancy.MarkDisc(l.at, 16.0f);
}

void Bandstand(CityContext& city, const Landmark& l) {
    float y = city.ground.Height(l.at);
    MeshBuilder plain(city.model.Draw(l.at, Material::Plain));
    plain.Cylinder(Up(l.at, y - 0.5f), 6.0f, 1.3f, 8, Rgb(0xe6e0d2));
    for (int k = 0; k < 8; ++k) {
        float a = 2 * kPi * float(k) / 8.0f;
        // The posts use the same eight angles as the floor's corners. They stand on its top at y +
        // 0.8 and end at y + 4.2, where the roof begins.
        glm::vec2 p = l.at + glm::vec2(std::cos(a), std::sin(a)) * 5.3f;
        plain.Cylinder(Up(p, y + 0.8f), 0.18f, 3.4f, 6, Rgb(0xf4f1ea));
    }
    plain.Cone(Up(l.at, y + 4.2f), 7.0f, 3.2f, 8, Rgb(0x4f7a6a));
    MeshBuilder(city.model.Solid(l.at, SolidKind::Solid))
        .Cylinder(Up(l.at, y - 0.5f), 6.0f, 1.3f, 8, Rgb(0x808080));
    city.occupancy.MarkDisc(l.at, 9.0f);
}

}  // namespace

// Kinds are compared as exact text. An unknown kind builds nothing, yet its ground is still marked
// below.
void PlaceLandmark(CityContext& city, const Landmark& l) {
    if (l.kind == "spire")
        Spire(city, l);
    else if (l.kind == "clocktower")
        ClockTower(city, l);
    else if (l.kind == "lighthouse")
        Lighthouse(city, l);
    else if (l.kind == "crane")
        Crane(city, l);
    else if (l.kind == "watertower")
        WaterTower(city, l);
    else if (l.kind == "wheel")
        Wheel(city, l);
    else if (l.kind == "bandstand")
        Bandstand(city, l);
    // The crane and the lighthouse mark no ground themselves, so this is their only reservation.
    city.occupancy.MarkDisc(l.at, 10.0f);
}

// house[0] to house[1] is the front wall and house[3] lies behind house[0], so the corner order
// decides which side gets the garden. Nothing built here is solid.
void SuburbGarden(CityContext& city, const glm::vec2 house[4], float ground) {
    // The front garden lies between the house and the sidewalk: a hedge along the
    // sidewalk with a gap for the path, and now and then a tree.
    glm::vec2 along = house[1] - house[0];
    glm::vec2 out = glm::normalize(house[0] - house[3]);
    glm::vec2 a = house[0] + out * 5.2f, b = house[1] + out * 5.2f;
    glm::vec2 mid = (a + b) * 0.5f;
    MeshBuilder hedge(city.model.Detail(mid, Material::Foliage));
    // Turns the hedge boxes so that their z axis runs along the front wall.
    float yaw = std::atan2(along.x, along.y) * 57.29578f;
    float w = glm::length(along);
    glm::vec2 u = along / w;
    float gap = 1.6f;
    // Length of each hedge half. A front 12 wide gives two hedges of 4.4 with an opening of 3.2
    // between them; the front must be wider than 3.2.
    float l1 = w * 0.5f - gap;
    glm::vec2 c1 = a + u * (l1 * 0.5f), c2 = b - u * (l1 * 0.5f);
    hedge.Box({c1.x, ground + 0.45f, c1.y}, {0.45f, 0.55f, l1 * 0.5f}, yaw, colours::kHedge);
    hedge.Box({c2.x, ground + 0.45f, c2.y}, {0.45f, 0.55f, l1 * 0.5f}, yaw, colours::kHedge);
    glm::vec2 path = mid - out * 2.6f;
    // The extra quarter turn lays the path from the wall to the hedge line, 5.2 long, with its top
    // 0.04 above the ground.
    MeshBuilder(city.model.Draw(mid, Material::Street))
        .Box({path.x, ground - 0.08f, path.y}, {0.8f, 0.12f, 2.6f}, yaw + 90.0f, Rgb(0xc9c0ae));
    // The position is drawn only when a tree is chosen, so the outcome shifts every later number
    // taken from the shared generator.
    if (city.rng.Chance(0.5f)) {
        glm::vec2 t = house[0] + u * (w * city.rng.Range(0.15f, 0.85f)) + out * 2.5f;
        MeshBuilder tree(city.model.Detail(t, Material::Foliage));
        // The trunk ends at 2.3, inside the crown, which begins at 1.8.
        tree.Cylinder({t.x, ground - 0.3f, t.y}, 0.16f, 2.6f, 5, colours::kTrunk);
        tree.Crown({t.x, ground + 3.6f, t.y}, 2.0f, 0.9f, TreeGreen(t));
    }
}

}  // namespace city
