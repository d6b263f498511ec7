/*
 * Checks the parts of rendering that are plain arithmetic on data, without opening a window or
 * creating a renderer. Expected values are worked out by hand from small round inputs. Time comes
 * from the caller, as a step for the emitter and as a clock reading for the trail, so results do
 * not depend on the machine's speed.
 */
#include "engine/render/LodGroup.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/StaticBatch.h"
#include "engine/render/Trail.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

TEST(ParticleEmitterTest, RateBurstsLifetimeAndOverLifeValues) {
    // Jitter and spread are zero, so particles differ only in age and every expected value can be
    // computed from it.
    ParticleEmitter emitter({.rate = 20,
                             .lifetime = 1.0f,
                             .lifetimeJitter = 0,
                             .speed = 2,
                             .speedJitter = 0,
                             .spreadAngle = 0,
                             .startSize = 1,
                             .endSize = 3,
                             .startColour = {1, 1, 1, 1},
                             .endColour = {1, 1, 1, 0}});
    emitter.Play();
    for (int i = 0; i < 10; ++i)
        emitter.Update(0.05f);  // half a second at 20 a second
    EXPECT_EQ(emitter.Particles().size(), 10u);
    const Particle& oldest = emitter.Particles().front();
    EXPECT_NEAR(oldest.position.y, 2.0f * oldest.age, 1e-4f) << "moves along the cone's axis";
    // Life is one second, so age is also the fraction of life spent. At age 0.5 the size is
    // halfway from 1 to 3, which is 2, and alpha is 0.5.
    EXPECT_NEAR(emitter.SizeAt(oldest), 1 + 2 * oldest.age, 1e-4f);
    EXPECT_NEAR(emitter.ColourAt(oldest).a, 1 - oldest.age, 1e-4f);

    // Stop ends the steady flow but leaves living particles alone, and Emit still works
    // afterwards: 10 + 5 = 15.
    emitter.Stop();
    emitter.Emit(5);
    EXPECT_EQ(emitter.Particles().size(), 15u);
    // The step is longer than a whole life, so even the five particles just emitted at age zero
    // expire.
    emitter.Update(1.01f);
    EXPECT_TRUE(emitter.Particles().empty()) << "every particle outlived its second";
    EXPECT_FALSE(emitter.IsAlive());
}

TEST(ParticleEmitterTest, CallerChosenParticleAndCap) {
    ParticleEmitter emitter({.gravity = {0, -10, 0}, .maxParticles = 3});
    emitter.Emit(
        ParticleSpawn{.position = {1, 2, 3}, .velocity = {0, 5, 0}, .size = 2, .lifetime = 4});
    ASSERT_EQ(emitter.Particles().size(), 1u);
    // Gravity acts first: 5 - 10 * 0.5 leaves velocity 0, and the move then adds nothing to height
    // 2. Moving before accelerating would give 4.5.
    emitter.Update(0.5f);
    const Particle& p = emitter.Particles().front();
    EXPECT_NEAR(p.velocity.y, 0.0f, 1e-4f);
    EXPECT_NEAR(p.position.y, 2.0f, 1e-4f);  // rose 0 m net after the velocity-first step
    EXPECT_FLOAT_EQ(p.lifetime, 4.0f);
    // One particle is alive and the cap is 3, so only two of the ten are made.
    emitter.Emit(10);
    EXPECT_EQ(emitter.Particles().size(), 3u);
    // The same seed gives the same particles.
    ParticleEmitter a({}, 9), b({}, 9);
    a.Emit(4);
    b.Emit(4);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(a.Particles()[i].velocity, b.Particles()[i].velocity);
}

TEST(TrailTest, HeadFollowsThenPointsStayAndExpire) {
    Trail trail({.time = 2.0f, .fadeFraction = 0.5f, .minVertexDistance = 1.0f});
    trail.AddPoint({0, 0, 0}, 0.0f);
    trail.AddPoint({0, 0, 0.5f}, 0.1f);
    trail.AddPoint({0, 0, 0.8f}, 0.2f);  // still within a metre of the first: the head moves
    ASSERT_EQ(trail.Points().size(), 2u);
    EXPECT_FLOAT_EQ(trail.Points().back().position.z, 0.8f);
    // The distance counts from the last fixed point, not from the moving head: 1.5 from the first
    // point passes the one-metre minimum, while 0.7 from the head would not.
    trail.AddPoint({0, 0, 1.5f}, 0.3f);
    EXPECT_EQ(trail.Points().size(), 3u);

    // Update takes the current time, not a step. The fade fills the last half of a two-second
    // life, so a point born at 0 is still opaque at 1.0 and half faded at 1.5.
    trail.Update(1.0f);
    EXPECT_FLOAT_EQ(trail.Opacity(trail.Points().front()), 1.0f);
    trail.Update(1.5f);
    EXPECT_NEAR(trail.Opacity(trail.Points().front()), 0.5f, 1e-4f);
    trail.Update(2.05f);
    EXPECT_EQ(trail.Points().size(), 2u) << "the first point lived its two seconds";
    trail.Clear();
    EXPECT_TRUE(trail.Points().empty());
}

TEST(MeshTest, EditingRecomputesNormalsAndBoundsAndBumpsRevision) {
    Mesh mesh(MakePlane(2, 2, 2));
    EXPECT_NEAR(mesh.Bounds().max.x, 1.0f, 1e-5f);
    for (const auto& n : mesh.Data().normals)
        EXPECT_NEAR(n.y, 1.0f, 1e-5f);
    const uint64_t before = mesh.Revision();

    // Raise the middle vertex: the faces around it tilt, and the box grows.
    std::vector<glm::vec3> positions = mesh.Data().positions;
    // Two cells a side give a 3 by 3 grid of vertices, so index 4 is the centre and index 3 its
    // left neighbour.
    positions[4].y = 1.0f;
    mesh.SetPositions(positions);
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    EXPECT_GT(mesh.Revision(), before);
    EXPECT_NEAR(mesh.Bounds().max.y, 1.0f, 1e-5f);
    EXPECT_NEAR(mesh.Data().normals[4].y, 1.0f, 1e-5f) << "the peak's normal still points up";
    EXPECT_LT(mesh.Data().normals[3].y, 0.99f);
    EXPECT_LT(mesh.Data().normals[3].x, 0.0f) << "the left vertex leans away from the peak";

    // Every generated solid has outward normals consistent with its winding.
    const std::pair<const char*, MeshData> solids[] = {{"box", MakeBox({1, 2, 3})},
                                                       {"sphere", MakeSphere(1)},
                                                       {"cylinder", MakeCylinder(1, 2)},
                                                       {"plane", MakePlane(1, 1)}};
    for (auto [name, data] : solids) {
        // ComputeNormals overwrites the normals in place, so the authored ones are copied first.
        const std::vector<glm::vec3> authored = data.normals;
        data.ComputeNormals();
        int wrong = 0;
        for (size_t i = 0; i < authored.size(); ++i)
            wrong += glm::dot(authored[i], data.normals[i]) < 0.5f;
        EXPECT_EQ(wrong, 0) << name;
    }
}

TEST(StaticBatchTest, MergesByBlockAndMaterial) {
    auto red = std::make_shared<Material>();
    auto blue = std::make_shared<Material>();
    // Blocks are 50 units wide: x from 0 to 18 falls in block 0, and 120 / 50 = 2.4 falls in block
    // 2.
    StaticBatch batch(50.0f);
    const MeshData box = MakeBox({1, 1, 1});
    for (int i = 0; i < 10; ++i) {
        batch.Add(box, glm::translate(glm::mat4(1.0f), {i * 2.0f, 0, 0}), red);  // block (0, 0)
    }
    batch.Add(box, glm::translate(glm::mat4(1.0f), {120, 0, 0}), red);  // block (2, 0)
    batch.Add(box, glm::translate(glm::mat4(1.0f), {3, 0, 0}), blue);   // block (0, 0)
    batch.Build();
    // Red near, red far and blue near: sharing only the block or only the material is not enough
    // to merge.
    ASSERT_EQ(batch.Chunks().size(), 3u);
    size_t triangles = 0;
    for (const auto& chunk : batch.Chunks()) {
        triangles += chunk.mesh->TriangleCount();
        if (chunk.material == red && chunk.block == glm::ivec2(0, 0)) {
            EXPECT_EQ(chunk.mesh->TriangleCount(), 120u);
            // The last box of the row is centred at 18 and reaches half a unit further.
            EXPECT_NEAR(chunk.mesh->Bounds().max.x, 18.5f, 1e-4f) << "baked in world space";
        }
    }
    // Twelve boxes of twelve triangles went in, and merging must neither lose nor repeat one.
    EXPECT_EQ(triangles, 12u * 12u);
}

TEST(VisibilityTest, FrustumLayerDistanceAndLevelOfDetail) {
    RenderView view;
    view.position = {0, 0, 0};
    view.farPlane = 500;
    // The layer limit is tighter than the far plane at 500, so the box 99 m away is seen by
    // default but not on layer 5.
    view.layerCullDistances[5] = 30;
    const Aabb ahead({-1, -1, 9}, {1, 1, 11});
    const Aabb behind({-1, -1, -11}, {1, 1, -9});
    const Aabb farAhead({-1, -1, 99}, {1, 1, 101});
    EXPECT_TRUE(view.IsVisible(ahead));
    EXPECT_FALSE(view.IsVisible(behind));
    EXPECT_TRUE(view.IsVisible(farAhead));
    EXPECT_FALSE(view.IsVisible(farAhead, 5)) << "layer 5 ends at 30 m";
    EXPECT_TRUE(view.IsVisible(ahead, 5));
    view.LookAt({0, 0, -10});
    EXPECT_TRUE(view.IsVisible(behind)) << "turned round";

    LodGroup lods;
    // Levels go in finest first with falling thresholds. As the sphere recedes the index moves
    // from 0 to 1, then to -1 once it is too small even for the last level.
    lods.Add(std::make_shared<Mesh>(MakeSphere(1, 16, 12)), 0.2f);
    lods.Add(std::make_shared<Mesh>(MakeSphere(1, 6, 4)), 0.02f);
    RenderView lookForward;
    auto at = [](float z) { return glm::translate(glm::mat4(1.0f), {0, 0, z}); };
    EXPECT_EQ(lods.SelectIndex(at(5), lookForward), 0);
    EXPECT_EQ(lods.SelectIndex(at(40), lookForward), 1);
    EXPECT_EQ(lods.SelectIndex(at(400), lookForward), -1);
    EXPECT_EQ(lods.SelectIndex(at(40), lookForward, 10.0f), 0) << "a bias keeps detail further";

    const MeshData fine = MakeSphere(1, 32, 24);
    const MeshData coarse = SimplifyMesh(fine, 0.25f, 0.05f);
    EXPECT_LT(coarse.TriangleCount(), fine.TriangleCount() / 2);
    EXPECT_GT(coarse.TriangleCount(), 0u);
}

}  // namespace
}  // namespace engine
