/*
 * Checks triangle meshes as ground and as editable shapes. A generated grid road gives a flat
 * surface full of inner edges, and a car and a ball cross it while the largest vertical speed is
 * recorded; on a flat road anything above a trace comes from catching an edge. The last test moves
 * the points of a mesh and of a hull and finds the new surface by raycast.
 */
#include "TestCar.h"

#include <gtest/gtest.h>

namespace engine::physics {
namespace {

using namespace test;

// A flat road of square cells, two triangles each, along +z from z = -20.
Collider Road(float width, float length, float cell) {
    std::vector<glm::vec3> vertices;
    std::vector<uint32_t> indices;
    // Cells are whole, so the road can come out smaller than asked: 8 m at 1.5 m cells gives 5
    // across, from x = -4 to 3.5.
    const int across = int(width / cell), along = int(length / cell);
    for (int j = 0; j <= along; ++j)
        for (int i = 0; i <= across; ++i)
            vertices.push_back({-width / 2 + cell * float(i), 0, -20 + cell * float(j)});
    for (int j = 0; j < along; ++j) {
        for (int i = 0; i < across; ++i) {
            // Vertices lie row by row, across + 1 to a row. With 4 cells across, the cell at i =
            // 0, j = 1 has corners a = 5, b = 6, c = 10 and d = 11.
            const uint32_t a = uint32_t(j * (across + 1) + i), b = a + 1;
            const uint32_t c = a + uint32_t(across + 1), d = c + 1;
            // Both triangles are wound so that their normals point up (+y), and they share the
            // diagonal from b to c.
            indices.insert(indices.end(), {a, c, b, b, c, d});
        }
    }
    return Collider::TriangleMesh(std::move(vertices), std::move(indices));
}

BodyId AddRoad(World& world, float width, float length, float cell) {
    BodyDesc desc;
    desc.type = BodyType::Static;
    desc.colliders = {Road(width, length, cell)};
    return world.CreateBody(desc);
}

TEST(PhysicsMesh, CarCrossesSeamsAt200KmhWithoutABump) {
    World world;
    // Long enough for the whole run: some 8 s at 55.6 m/s is 444 m, and the mesh ends near z =
    // 600.
    AddRoad(world, 8, 620, 1.5f);
    const float speed = 200.0f / 3.6f;
    const TestCar car = MakeCar(world, {{0, RestHeight(), 0}, {1, 0, 0, 0}});
    RunFor(world, 1);
    world.SetLinearVelocity(car.body, {0, 0, speed});
    RunFor(world, 3);  // the wheels spin up and the pitch that costs dies away
    float mostRise = 0.0f, mostTurn = 0.0f;
    for (int i = 0; i < 250; ++i) {
        world.Step();
        mostRise = std::max(mostRise, std::fabs(world.LinearVelocity(car.body).y));
        mostTurn = std::max(mostTurn, glm::length(world.AngularVelocity(car.body)));
    }
    EXPECT_GT(world.GetPose(car.body).position.z, 400.0f);
    EXPECT_LT(mostRise, 0.02f);
    EXPECT_LT(mostTurn, 0.02f);
}

TEST(PhysicsMesh, SlidingBallCrossesSeamsWithoutBeingThrownUp) {
    World world;
    AddRoad(world, 8, 420, 1.0f);
    BodyDesc desc;
    // Its centre is one radius up, so the ball starts just touching. At x = 0.3 it keeps off the
    // lengthwise seams, which lie at whole metres, and crosses the others.
    desc.pose.position = {0.3f, 0.25f, 0};
    desc.colliders = {Collider::Sphere(0.25f)};
    desc.friction = 0.0f;
    desc.mass = 50;
    desc.linearVelocity = {0, 0, 55};
    desc.canSleep = false;
    const BodyId ball = world.CreateBody(desc);
    float mostRise = 0.0f;
    for (int i = 0; i < 150; ++i) {
        world.Step();
        mostRise = std::max(mostRise, std::fabs(world.LinearVelocity(ball).y));
    }
    EXPECT_GT(world.GetPose(ball).position.z, 150.0f);
    EXPECT_LT(mostRise, 0.01f);  // an edge caught would throw it up by 0.2 m/s
}

TEST(PhysicsMesh, EditedVerticesReshapeTheCollider) {
    World world;
    world.SetGravity({0, 0, 0});
    Collider road = Road(4, 4, 1);
    BodyDesc desc;
    desc.type = BodyType::Static;
    desc.colliders = {road};
    const BodyId body = world.CreateBody(desc);
    // The ray comes down in the middle of a cell, on the diagonal its two triangles share.
    auto height = [&] { return world.Raycast({0.5f, 5, -18.5f}, {0, -1, 0}, 20)->point.y; };
    EXPECT_NEAR(height(), 0.0f, 1e-4f);
    for (glm::vec3& v : road.points)
        v.y += 0.75f;
    // The body was built from a copy of the collider, so the edit above reaches it through this
    // call. The triangles stay as they were; the points keep their number and order.
    world.SetColliderVertices(body, 0, road.points);
    EXPECT_NEAR(height(), 0.75f, 1e-4f);
    // A hull follows its points too.
    BodyDesc hull;
    hull.type = BodyType::Static;
    hull.pose.position = {10, 0, 0};
    std::vector<glm::vec3> points = {{-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {0, 1, 0}};
    hull.colliders = {Collider::ConvexHull(points)};
    const BodyId cone = world.CreateBody(hull);
    // Raises the tip from 1 m to 3 m; the points are in the body's frame, which sits at x = 10.
    points[4].y = 3;
    world.SetColliderVertices(cone, 0, points);
    EXPECT_NEAR(world.Raycast({10, 10, 0}, {0, -1, 0}, 20)->point.y, 3.0f, 0.02f);
}

}  // namespace
}  // namespace engine::physics
