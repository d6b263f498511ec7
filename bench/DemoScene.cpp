/*
 * Builds a street along the z axis once, then hands it to a renderer frame after frame. The
 * constructor makes the materials and meshes, derives the street's length from the counts, and
 * fills the static batch and the lists of placed cars, trees and lamps. Update moves the effects
 * on, and Submit turns the lists into draws, lights and effects without changing them. Bare walks
 * the same lists with the same local transforms but merges the opaque meshes into one batch, so a
 * part that is moved in one of the two must be moved in the other.
 */
#include "DemoScene.h"

#include "engine/render/MeshShapes.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <random>

namespace demo {

using namespace engine;

namespace {

constexpr float kStreetHalfWidth = 7.0f;  // metres from the centre line to the kerb
constexpr float kSidewalk = 4.0f;
// Metres from one cross street to the next, counted from the street's low z end.
constexpr float kCrossEvery = 60.0f;

// Scales first, then turns about y, then moves, so the scale acts along the shape's own axes and
// leaves the position alone. A positive yaw turns +x towards -z: at 90 degrees local (1, 0, 0)
// becomes (0, 0, -1).
glm::mat4 At(const glm::vec3& p, float yawDegrees = 0.0f, const glm::vec3& scale = glm::vec3(1)) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), p);
    m = glm::rotate(m, glm::radians(yawDegrees), glm::vec3(0, 1, 0));
    return glm::scale(m, scale);
}

// Facade uvs in metres over three, so every building shows whole windows.
MeshData Building(const glm::vec3& size) {
    MeshData m = MakeBox(size);
    for (size_t i = 0; i < m.positions.size(); ++i) {
        // The box is centred on its origin, so adding half the size makes the coordinates start
        // from 0 at the low corner. A wall 9 m high then runs from v = 0 to v = 3, which is three
        // tiles.
        const glm::vec3 p = m.positions[i] + size * 0.5f;
        const glm::vec3 n = m.normals[i];
        if (glm::abs(n.y) > 0.5f) {
            // 0.02 of 32 texels is 0.64, so the lookup lands in texel 0, outside both the window
            // and the sill.
            m.uvs[i] = {0.02f, 0.02f};  // roofs take the plain wall texel
        } else if (glm::abs(n.x) > 0.5f) {
            m.uvs[i] = glm::vec2(p.z, p.y) / 3.0f;
        } else {
            m.uvs[i] = glm::vec2(p.x, p.y) / 3.0f;
        }
    }
    return m;
}

// A wall texel of white with one window per tile: glass dark and cool, with a sill.
Image FacadeTile() {
    constexpr int n = 32;
    Image image(n, n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // The window takes 16 of the 32 texels each way, which is 1.5 m on a wall with one
            // tile per 3 m. The sill sticks out one texel past it on either side.
            const bool window = x >= 8 && x < 24 && y >= 6 && y < 22;
            const bool sill = x >= 7 && x < 25 && y >= 22 && y < 24;
            glm::u8vec4 c = window ? glm::u8vec4(70, 86, 104, 255)
                            : sill ? glm::u8vec4(200, 196, 188, 255)
                                   : glm::u8vec4(245, 242, 236, 255);
            image.Set(x, y, c);
        }
    }
    return image;
}

}  // namespace

DemoScene::DemoScene(int cars, int trees, float detail)
    : exhaust_(ParticleSettings{.rate = 30,
                                .lifetime = 2.2f,
                                .speed = 0.8f,
                                .direction = {0, 0.6f, -1},
                                .spreadAngle = 25,
                                .gravity = {0, 0.6f, 0},
                                .drag = 0.8f,
                                .startSize = 0.25f,
                                .endSize = 1.6f,
                                .startColour = {0.75f, 0.74f, 0.72f, 0.5f},
                                .endColour = {0.85f, 0.85f, 0.85f, 0.0f},
                                .spin = 40}),
      skidLeft_(TrailSettings{}),
      skidRight_(TrailSettings{}) {
    // The cars share this one material; the red is a default that Submit overrides with each car's
    // own colour.
    paint_ = std::make_shared<Material>(Material{.name = "paint",
                                                 .baseColour = {0.8f, 0.1f, 0.1f, 1},
                                                 .metallic = 0.3f,
                                                 .gloss = 0.85f,
                                                 .reflectivity = 0.35f});
    glass_ = std::make_shared<Material>(Material{.name = "glass",
                                                 .baseColour = {0.12f, 0.14f, 0.17f, 1},
                                                 .gloss = 0.95f,
                                                 .reflectivity = 0.8f});
    tyre_ = std::make_shared<Material>(
        Material{.name = "tyre", .baseColour = {0.09f, 0.09f, 0.1f, 1}, .gloss = 0.2f});
    bark_ = std::make_shared<Material>(
        Material{.name = "bark", .baseColour = {0.42f, 0.32f, 0.24f, 1}, .gloss = 0.1f});
    leaves_ = std::make_shared<Material>(
        Material{.name = "leaves", .baseColour = {0.42f, 0.6f, 0.3f, 1}, .gloss = 0.15f});
    metal_ = std::make_shared<Material>(Material{.name = "lamp post",
                                                 .baseColour = {0.3f, 0.32f, 0.34f, 1},
                                                 .metallic = 0.6f,
                                                 .gloss = 0.5f});
    lamp_ = std::make_shared<Material>(Material{.name = "lamp",
                                                .baseColour = {1, 0.95f, 0.85f, 1},
                                                .emission = {1.0f, 0.85f, 0.6f},
                                                .emissionIntensity = 1.5f});
    smoke_ = std::make_shared<Material>(
        Material{.name = "smoke", .baseColour = {1, 1, 1, 1}, .blend = BlendMode::Transparent});
    skid_ = std::make_shared<Material>(
        Material{.name = "skid", .baseColour = {1, 1, 1, 1}, .blend = BlendMode::Transparent});

    // Rounds to the nearest count but never goes below 3, the fewest sides that enclose anything.
    // With a detail of 0.1, 24 segments become 2.4, then 2, then 3.
    auto segments = [&](int n) { return std::max(3, static_cast<int>(std::lround(n * detail))); };
    carBody_ = std::make_shared<Mesh>(MakeSphere(1.0f, segments(24), segments(16)));
    carCabin_ = std::make_shared<Mesh>(MakeSphere(1.0f, segments(16), segments(10)));
    MeshData wheel = MakeCylinder(0.34f, 0.26f, segments(16));
    // The cylinder is made standing along y. Swapping x and y lays it on its side, and the normals
    // need the same swap to stay at right angles to the surface.
    for (auto& p : wheel.positions)
        p = glm::vec3(p.y, p.x, p.z);  // axle along x
    for (auto& n : wheel.normals)
        n = glm::vec3(n.y, n.x, n.z);
    // Swapping two axes is a mirroring, not a rotation, so it turns the triangles' winding round.
    // Exchanging two corners of each triangle turns it back; without this the wheels would show
    // their inside under back-face culling.
    for (size_t i = 0; i + 2 < wheel.indices.size(); i += 3)
        std::swap(wheel.indices[i + 1], wheel.indices[i + 2]);
    wheel_ = std::make_shared<Mesh>(std::move(wheel));
    // The trunk and the lamp post have 8 sides whatever the detail is.
    trunk_ = std::make_shared<Mesh>(MakeCylinder(0.16f, 2.4f, 8));
    crown_ = std::make_shared<Mesh>(MakeSphere(1.0f, segments(14), segments(10)));
    // Finest level first. Submit and Bare both choose crowns through this group, and the coarse 7
    // by 5 sphere does not follow the detail.
    crownLods_.Add(crown_, 0.05f);
    crownLods_.Add(std::make_shared<Mesh>(MakeSphere(1.0f, 7, 5)), 0.0f);
    lampPost_ = std::make_shared<Mesh>(MakeCylinder(0.08f, 5.0f, 8));
    lampHead_ = std::make_shared<Mesh>(MakeBox({0.5f, 0.18f, 0.3f}));

    // Room for 6 m per car or per pair of trees, whichever needs more, since trees stand in pairs
    // across the street. 10 cars and 30 trees give max(10, 15) * 6 + 40 = 130 m.
    const float length = 40.0f + static_cast<float>(std::max(cars, trees / 2)) * 6.0f;
    BuildStreets(length);
    PlaceCars(cars, length);
    PlaceTrees(trees, length);

    // Must follow PlaceCars. Car 0 is a driving one on the -x side with a yaw within 4 degrees of
    // 0, so its tail points nearly along world -z. That is why passing the position alone is
    // enough: the emitter's own direction already leans towards -z.
    if (!cars_.empty())
        exhaust_.SetPose(glm::vec3(cars_[0].model * glm::vec4(0.5f, 0.3f, -2.2f, 1)));
    exhaust_.Play();
    // A curved pair of skid marks across the street.
    for (int i = 0; i <= 40; ++i) {
        // The 41 points carry times from 0 to 2 seconds, and Update continues the trails' clock
        // from 2. The height of 0.04 clears the road top at 0.02 and the painted dashes, which end
        // at 0.03.
        const float t = static_cast<float>(i) / 40.0f;
        const float x = 2.5f - 5.0f * t, z = 12.0f + 14.0f * t + 3.0f * glm::sin(t * 3.0f);
        skidLeft_.AddPoint({x - 0.8f, 0.04f, z}, t * 2.0f);
        skidRight_.AddPoint({x + 0.8f, 0.04f, z + 0.4f}, t * 2.0f);
    }
    // May be null, in which case Submit leaves out the sign.
    signFont_ = fonts_.Get(FontLibrary::TextFontPath("Bold"), 64);
}

// Fills the static batch from 40 m before the origin to 40 m past the length, then builds it.
// Lamps are not part of the batch: they go into a list and are drawn one by one.
void DemoScene::BuildStreets(float length) {
    auto flat = [](glm::vec3 c) {
        return std::make_shared<Material>(Material{.baseColour = glm::vec4(c, 1), .gloss = 0.15f});
    };
    auto asphalt = flat({0.3f, 0.3f, 0.32f});
    auto paving = flat({0.72f, 0.7f, 0.66f});
    auto kerb = flat({0.82f, 0.8f, 0.76f});
    auto marking = flat({0.95f, 0.95f, 0.9f});
    auto grass = flat({0.46f, 0.56f, 0.32f});
    // One texture serves the six wall materials. Its wall texels are nearly white, so each
    // material's base colour gives the building its tint.
    auto facade = std::make_shared<Texture>(FacadeTile());
    const glm::vec3 palette[] = {{0.93f, 0.78f, 0.62f}, {0.78f, 0.84f, 0.88f},
                                 {0.95f, 0.9f, 0.78f},  {0.85f, 0.66f, 0.6f},
                                 {0.74f, 0.8f, 0.7f},   {0.9f, 0.88f, 0.86f}};
    std::vector<MaterialPtr> walls;
    for (const auto& c : palette) {
        walls.push_back(std::make_shared<Material>(
            Material{.baseColour = glm::vec4(c, 1), .texture = facade, .gloss = 0.25f}));
    }

    const float z0 = -40.0f, z1 = length + 40.0f, mid = (z0 + z1) * 0.5f, span = z1 - z0;
    // The ground lies 4 cm below the road's surface, so the two do not fight for the same depth.
    // The final false, here and for the other flat pieces, keeps them from casting shadows.
    city_.Add(MakePlane(400, span + 200, 8), At({0, -0.02f, mid}), grass, 0, false);
    // The last piece may run past z1: a length of 130 gives a span of 210, which takes 18 pieces
    // and 216 m.
    for (float z = z0; z < z1; z += 12.0f) {  // road in pieces, so blocks can be culled
        city_.Add(MakeBox({kStreetHalfWidth * 2, 0.04f, 12.0f}), At({0, 0, z + 6}), asphalt, 0,
                  false);
        for (int side = -1; side <= 1; side += 2) {
            // The kerb covers 7.0 to 7.3 m from the centre line and its top is at 0.14, 2 cm above
            // the paving beside it. The paving goes on to 11.3 m, where the facades begin.
            city_.Add(MakeBox({0.3f, 0.16f, 12.0f}),
                      At({side * (kStreetHalfWidth + 0.15f), 0.06f, z + 6}), kerb, 0, false);
            city_.Add(MakeBox({kSidewalk, 0.14f, 12.0f}),
                      At({side * (kStreetHalfWidth + 0.3f + kSidewalk * 0.5f), 0.05f, z + 6}),
                      paving, 0, false);
        }
        for (float d = 0; d < 12.0f; d += 4.0f) {  // dashed centre line
            city_.Add(MakeBox({0.15f, 0.01f, 2.0f}), At({0, 0.025f, z + d + 1}), marking, 0, false);
        }
    }
    // A fixed seed gives the same street on each run of a build, so timings and screenshots can be
    // compared. The draws are taken in sequence: adding or moving one changes the buildings after
    // it.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float setback = kStreetHalfWidth + 0.3f + kSidewalk;
    for (int side = -1; side <= 1; side += 2) {
        float z = z0;
        while (z < z1) {
            // Tests where the next building would start. A start 47 m into its 60 m stretch jumps
            // to 61 m, which is 1 m into the next one, so a single jump always ends the gap.
            if (std::fmod(z - z0, kCrossEvery) > kCrossEvery - 14.0f) {  // a cross street
                z += 14.0f;
                continue;
            }
            const float width = 9.0f + unit(random) * 8.0f;
            const float height = 7.0f + unit(random) * 20.0f;
            const float depth = 12.0f + unit(random) * 8.0f;
            // Depth runs along x, away from the street, and width along z, beside it.
            const glm::vec3 size(depth, height, width);
            // Half the depth is added to the setback so that fronts line up however deep the
            // buildings are: a depth of 16 puts the centre at 19.3 and the front at 11.3. The
            // modulo on the wall index covers a float draw that rounds up to 1.0, which would
            // otherwise give index 6 of 6.
            city_.Add(Building(size),
                      At({side * (setback + depth * 0.5f), height * 0.5f, z + width * 0.5f}),
                      walls[static_cast<size_t>(unit(random) * walls.size()) % walls.size()]);
            z += width + 0.6f;
        }
    }
    city_.Build();
    for (float z = z0 + 10; z < z1; z += 24.0f) {
        for (int side = -1; side <= 1; side += 2) {
            // The lamp's arm points along its local +x, so the posts on the +x side are turned by
            // 180 degrees to reach over the road as well. A post is 5 m tall and centred on its
            // origin, hence the height of 2.5.
            lamps_.push_back(
                {At({side * (kStreetHalfWidth + 0.9f), 2.5f, z}, side > 0 ? 180.0f : 0.0f),
                 glm::vec4(1)});
        }
    }
}

void DemoScene::PlaceCars(int count, float length) {
    const glm::vec4 colours[] = {{0.8f, 0.1f, 0.1f, 1},    {0.1f, 0.3f, 0.75f, 1},
                                 {0.95f, 0.95f, 0.93f, 1}, {0.95f, 0.7f, 0.1f, 1},
                                 {0.15f, 0.15f, 0.17f, 1}, {0.2f, 0.6f, 0.45f, 1}};
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int i = 0; i < count; ++i) {
        // Cars 0, 3, 6 and so on drive near the centre line; the two after each of them are parked
        // by the kerb.
        const bool parked = i % 3 != 0;
        const int side = (i % 2) ? 1 : -1;
        const float x = parked ? side * (kStreetHalfWidth - 1.2f) : side * 2.2f;
        // Each car gets an equal slot along the street and starts somewhere in its first half.
        // With 10 cars on 100 m a slot is 9.2 m, so neighbours in the list stay at least 4.6 m
        // apart along z.
        const float z = 4.0f + (length - 8.0f) * (static_cast<float>(i) + unit(random) * 0.5f) /
                                   std::max(count, 1);
        // A car faces +z at yaw 0, so the two sides face opposite ways. A parked car is exactly
        // straight and skips this random draw, while a driving one is up to 4 degrees off.
        const float yaw =
            (side > 0 ? 180.0f : 0.0f) + (parked ? 0.0f : (unit(random) - 0.5f) * 8.0f);
        cars_.push_back({At({x, 0, z}, yaw), colours[i % 6]});
    }
}

void DemoScene::PlaceTrees(int count, float length) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int i = 0; i < count; ++i) {
        const int side = (i % 2) ? 1 : -1;
        // The integer division gives trees 2k and 2k + 1 the same z, one on each side. The max
        // keeps a lone tree from dividing by zero.
        const float z =
            -10.0f + (length + 10.0f) * static_cast<float>(i / 2) / std::max(count / 2, 1);
        const float x = side * (kStreetHalfWidth + 2.6f + unit(random) * 0.6f);
        const float size = 0.8f + unit(random) * 0.5f;
        const glm::vec4 tint(0.85f + unit(random) * 0.3f, 0.9f + unit(random) * 0.2f, 0.8f, 1);
        trees_.push_back({At({x, 0, z}, unit(random) * 360.0f, glm::vec3(size)), tint});
    }
}

// The camera is fixed whatever the street's size; just the aspect depends on the arguments, and
// height must not be 0.
RenderView DemoScene::View(int width, int height) const {
    RenderView view;
    view.position = {-3.5f, 4.2f, -9.0f};
    view.aspect = static_cast<float>(width) / static_cast<float>(height);
    view.fieldOfView = 55.0f;
    view.farPlane = 600.0f;
    view.LookAt({1.0f, 1.5f, 18.0f});
    return view;
}

void DemoScene::Update(float dt) {
    time_ += dt;
    exhaust_.Update(dt);
    // Trails take an absolute time, unlike the emitter, which takes a step. The clock starts at
    // the newest mark's 2 seconds and runs at a fifth of the speed: after 10 seconds it reads 4.
    skidLeft_.Update(2.0f + time_ * 0.2f);
    skidRight_.Update(2.0f + time_ * 0.2f);
}

void DemoScene::Submit(Renderer& r) {
    r.Draw(city_);
    for (const auto& car : cars_) {
        DrawOptions paint;
        paint.overrides.baseColour = car.colour;
        // The unit spheres become ellipsoids in the car's own space; the body spans 0.2 to 1.04 m
        // in height. Bare repeats these numbers.
        r.Draw(*carBody_, *paint_, car.model * At({0, 0.62f, 0}, 0, {0.95f, 0.42f, 2.15f}), paint);
        r.Draw(*carCabin_, *glass_, car.model * At({0, 1.0f, -0.25f}, 0, {0.8f, 0.42f, 1.15f}));
        for (int w = 0; w < 4; ++w) {
            // Bit 0 of w picks the side and bit 1 the axle, so w = 3 is the front wheel at +x. The
            // height equals the wheel's radius, which rests it on y = 0.
            const glm::vec3 p((w & 1) ? 0.82f : -0.82f, 0.34f, (w & 2) ? 1.35f : -1.35f);
            r.Draw(*wheel_, *tyre_, car.model * At(p));
        }
        // Brake lights of the cars nearest the camera glow.
        const glm::vec3 tail = glm::vec3(car.model * glm::vec4(0.6f, 0.7f, -2.1f, 1));
        // Reads the renderer's current view, so that must be set for the frame before Submit is
        // called.
        if (glm::length(tail - r.View().position) < 40.0f) {
            r.DrawFlare(tail, {1.0f, 0.15f, 0.1f}, 0.9f, 0.025f);
            // Column 0 of the model is the car's x axis in world space. Going back 1.2 m along it
            // moves from local x = 0.6 to the other light at -0.6.
            r.DrawFlare(tail - glm::vec3(car.model[0]) * 1.2f, {1.0f, 0.15f, 0.1f}, 0.9f, 0.025f);
        }
    }
    for (const auto& tree : trees_) {
        DrawOptions tint;
        // The tint is multiplied into the leaf colour here because the override stands in for the
        // material's base colour. A red tint of 1.1 gives 0.42 * 1.1 = 0.462.
        tint.overrides.baseColour =
            glm::vec4(glm::vec3(leaves_->baseColour) * glm::vec3(tree.colour), 1);
        r.Draw(*trunk_, *bark_, tree.model * At({0, 1.2f, 0}));
        r.Draw(crownLods_, *leaves_, tree.model * At({0, 3.3f, 0}, 0, {1.5f, 1.7f, 1.5f}), tint);
    }
    for (const auto& lamp : lamps_) {
        r.Draw(*lampPost_, *metal_, lamp.model);
        const glm::mat4 head = lamp.model * At({0.3f, 2.5f, 0});
        r.Draw(*lampHead_, *lamp_, head, {.castsShadows = false});
    }
    // Lamps were stored in pairs from the low z end, so these four are the pairs at z = -30 and z
    // = -6, around the camera at z = -9. The other lamps show a bright head but light nothing.
    for (size_t i = 0; i < 4 && i < lamps_.size(); ++i) {
        LocalLight light;
        light.position = glm::vec3(lamps_[i].model * glm::vec4(0.3f, 2.3f, 0, 1));
        light.colour = {1.0f, 0.8f, 0.55f};
        light.intensity = 1.2f;
        light.range = 9.0f;
        r.AddLight(light);
    }
    r.DrawParticles(exhaust_, *smoke_);
    r.DrawTrail(skidLeft_, *skid_);
    r.DrawTrail(skidRight_, *skid_);
    if (signFont_) {
        // At x = -11.2 the sign hangs 10 cm in front of the facades, and the turn runs its text
        // along z. The second line is placed relative to the first, 1.5 m lower.
        const glm::mat4 sign = At({-kStreetHalfWidth - 4.2f, 6.0f, 16.0f}, -90.0f);
        r.DrawText(*signFont_, "SKARVEL", sign, 1.6f, {1.0f, 0.55f, 0.15f, 1});
        r.DrawText(*signFont_, "Гараж · Garage", sign * At({0, -1.5f, 0}), 0.9f,
                   {0.15f, 0.2f, 0.3f, 1});
    }
}

StaticBatch DemoScene::Bare(const RenderView& view) const {
    constexpr float kOneBlock = 1e6f;  // metres: everything in one chunk
    StaticBatch bare(kOneBlock);
    // One material for the whole batch, so the separate colours of cars, trees and walls are
    // dropped.
    auto material = std::make_shared<Material>(Material{
        .baseColour = {0.8f, 0.8f, 0.78f, 1}, .texture = std::make_shared<Texture>(FacadeTile())});
    auto add = [&](const Mesh& mesh, const glm::mat4& model, bool castsShadows = true) {
        bare.Add(mesh.Data(), model, material, 0, castsShadows);
    };
    // The chunks' vertices already include their placement, so they go in with an identity matrix.
    for (const auto& chunk : city_.Chunks())
        add(*chunk.mesh, glm::mat4(1.0f), chunk.castsShadows);
    for (const auto& car : cars_) {
        add(*carBody_, car.model * At({0, 0.62f, 0}, 0, {0.95f, 0.42f, 2.15f}));
        add(*carCabin_, car.model * At({0, 1.0f, -0.25f}, 0, {0.8f, 0.42f, 1.15f}));
        for (int w = 0; w < 4; ++w) {
            const glm::vec3 p((w & 1) ? 0.82f : -0.82f, 0.34f, (w & 2) ? 1.35f : -1.35f);
            add(*wheel_, car.model * At(p));
        }
    }
    for (const auto& tree : trees_) {
        add(*trunk_, tree.model * At({0, 1.2f, 0}));
        const glm::mat4 crown = tree.model * At({0, 3.3f, 0}, 0, {1.5f, 1.7f, 1.5f});
        // Select may return null, and then the tree has no crown in the batch. The choice depends
        // on the view, so the result matches Submit just for the view it was made from.
        if (const Mesh* lod = crownLods_.Select(crown, view)) add(*lod, crown);
    }
    for (const auto& lamp : lamps_) {
        add(*lampPost_, lamp.model);
        add(*lampHead_, lamp.model * At({0.3f, 2.5f, 0}), false);
    }
    bare.Build();
    return bare;
}

}  // namespace demo
