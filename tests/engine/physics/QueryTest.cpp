/*
 * Puts one fixed row of static boxes in front of rays, sphere sweeps and overlap tests, and checks
 * which bodies are reported, in what order and at what distance. Filters narrow the results by
 * layer mask, by trigger and by ignored body. The world is never stepped here, so the queries must
 * see bodies and layer changes as soon as they are made.
 */
#include "engine/physics/World.h"

#include <gtest/gtest.h>

#include <array>

namespace engine::physics {
namespace {

// Three boxes on the z axis at 5, 10 and 15 m: the middle one a trigger, the
// last one on layer "Far".
struct Row {
    World world;
    BodyId near, trigger, far;
    int farLayer = 8;

    Row() {
        world.SetGravity({0, 0, 0});
        world.Layers().SetName(farLayer, "Far");
        // The order of creation matters: overlap results are expected in index order, near before
        // trigger.
        near = Add(5, false, 0);
        trigger = Add(10, true, 0);
        far = Add(15, false, farLayer);
    }
    BodyId Add(float z, bool isTrigger, int layer) {
        BodyDesc desc;
        desc.type = BodyType::Static;
        desc.pose.position = {0, 0, z};
        // Half extents, so the box at z = 5 fills 4.5 to 5.5 and reaches 1 m to each side and up
        // and down.
        desc.colliders = {Collider::Box({1, 1, 0.5f})};
        desc.trigger = isTrigger;
        desc.layer = layer;
        desc.user = uint64_t(z);
        return world.CreateBody(desc);
    }
};

TEST(PhysicsQuery, RayFindsTheNearestAndAllInOrder) {
    Row row;
    const auto hit = row.world.Raycast({0, 0, 0}, {0, 0, 1}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, row.near);
    // Measured to the front face, 5 - 0.5, with the normal facing back along the ray.
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);
    EXPECT_EQ(hit->user, 5u);

    std::array<RayHit, 8> hits;
    // Triggers count as hits under the default filter, which is why there are three.
    ASSERT_EQ(row.world.RaycastAll({0, 0, 0}, {0, 0, 1}, 100, hits), 3);
    EXPECT_EQ(hits[0].body, row.near);
    EXPECT_EQ(hits[1].body, row.trigger);
    EXPECT_EQ(hits[2].body, row.far);
    // A buffer of two keeps the nearest two.
    std::array<RayHit, 2> two;
    // The return value is the number written to the buffer, not the number of bodies along the
    // ray.
    EXPECT_EQ(row.world.RaycastAll({0, 0, 0}, {0, 0, 1}, 100, two), 2);
    EXPECT_EQ(two[1].body, row.trigger);
}

TEST(PhysicsQuery, MasksTriggersAndIgnoredBodiesFilterHits) {
    Row row;
    std::array<RayHit, 8> hits;
    QueryFilter filter;
    filter.triggers = QueryTriggers::Ignore;
    EXPECT_EQ(row.world.RaycastAll({0, 0, 0}, {0, 0, 1}, 100, hits, filter), 2);
    // The conditions add up: triggers are still ignored from above, and now the near box falls to
    // the mask as well.
    filter.mask = row.world.Layers().MaskOf({"Far"});
    EXPECT_EQ(row.world.RaycastAll({0, 0, 0}, {0, 0, 1}, 100, hits, filter), 1);
    EXPECT_EQ(hits[0].body, row.far);
    QueryFilter ignoring;
    ignoring.ignore = row.near;
    EXPECT_EQ(row.world.Raycast({0, 0, 0}, {0, 0, 1}, 100, ignoring)->body, row.trigger);
    // Stops 0.1 m short of the first face at 4.5.
    EXPECT_FALSE(row.world.Raycast({0, 0, 0}, {0, 0, 1}, 4.4f));
    // A direction of zero length gives no hit.
    EXPECT_FALSE(row.world.Raycast({0, 0, 0}, {0, 0, 0}, 100));
}

TEST(PhysicsQuery, SphereCastStopsAtTheSurfaceLessTheRadius) {
    Row row;
    const auto hit = row.world.SphereCast({0, 3, 0}, 0.5f, {0, 0, 1}, 100);
    EXPECT_FALSE(hit);  // passes over the boxes, which reach y = 1
    // The sphere's underside is at y = 0.7, below the box tops at 1, though its centre passes
    // above them where a ray would miss.
    const auto low = row.world.SphereCast({0, 1.2f, 0}, 0.5f, {0, 0, 1}, 100);
    ASSERT_TRUE(low);
    EXPECT_EQ(low->body, row.near);
    std::array<RayHit, 8> hits;
    EXPECT_EQ(row.world.SphereCastAll({0, 0, 0}, 0.5f, {0, 0, 1}, 100, hits), 3);
    // The distance is how far the centre travels, so contact with the face at 4.5 comes a radius
    // earlier, at 4.0.
    EXPECT_NEAR(hits[0].distance, 4.0f, 0.05f);
    EXPECT_EQ(hits[2].body, row.far);
}

TEST(PhysicsQuery, OverlapFindsBodiesInsideInIndexOrder) {
    Row row;
    std::array<OverlapHit, 8> hits;
    // The sphere is centred midway, 2 m from both boxes' faces, so the order below can't come from
    // distance.
    EXPECT_EQ(row.world.OverlapSphere({0, 0, 7.5f}, 3.0f, hits), 2);
    EXPECT_EQ(hits[0].body, row.near);
    EXPECT_EQ(hits[1].body, row.trigger);
    QueryFilter solid;
    solid.triggers = QueryTriggers::Ignore;
    EXPECT_EQ(row.world.OverlapSphere({0, 0, 7.5f}, 3.0f, hits, solid), 1);
    EXPECT_EQ(row.world.OverlapSphere({0, 0, 7.5f}, 1.0f, hits), 0);
    // The small box lies wholly inside the far one and touches none of its faces, and still counts
    // as overlapping.
    EXPECT_EQ(row.world.OverlapBox({0, 0, 15}, {0.2f, 0.2f, 0.2f}, {1, 0, 0, 0}, hits), 1);
    EXPECT_EQ(hits[0].body, row.far);
}

TEST(PhysicsQuery, ChangingALayerTakesEffectAtOnce) {
    Row row;
    QueryFilter filter;
    filter.mask = LayerBit(0);
    EXPECT_EQ(row.world.Raycast({0, 0, 0}, {0, 0, 1}, 100, filter)->body, row.near);
    row.world.SetLayer(row.near, 2);
    EXPECT_EQ(row.world.Raycast({0, 0, 0}, {0, 0, 1}, 100, filter)->body, row.trigger);
}

}  // namespace
}  // namespace engine::physics
