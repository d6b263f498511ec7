// The baked city: its lane network, built as the traffic builds it, lies
// on the baked road surfaces and never strands a car.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <queue>
#include <set>

#include "driving/city/CityPlan.h"
#include "driving/props/DestroyableObject.h"
#include "driving/traffic/KVZWaypointsContainer.h"
#include "driving/traffic/LaneNetwork.h"
#include "engine/core/Object.h"
#include "engine/scene/render/MeshLibrary.h"
#include "tests/driving/DrivingFixture.h"

namespace {

namespace fs = std::filesystem;

// The carriageway triangles of every block, indexed on a grid for lookup.
class Surface {
public:
    /// The solids whose names start with `kind`: the carriageways by default.
    explicit Surface(const std::string& kind = "carriageway_") {
        for (const auto& entry :
             fs::directory_iterator(fs::path(SKARVEL_BINARY_DIR) / "baked/City/Solids")) {
            // Searching from position 0 only makes this a prefix test. A mesh that can't be read
            // is skipped as well, so it shows up later as a low triangle count or as a hole in the
            // surface.
            if (entry.path().filename().string().rfind(kind, 0) != 0) continue;
            engine::MeshData mesh;
            if (!engine::MeshLibrary::Read(entry.path(), mesh)) continue;
            // Written as t + 2 < size so that an empty index list can't wrap below zero; an
            // incomplete last triple is dropped.
            for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
                Tri tri{mesh.positions[mesh.indices[t]], mesh.positions[mesh.indices[t + 1]],
                        mesh.positions[mesh.indices[t + 2]]};
                glm::vec3 lo = glm::min(glm::min(tri.a, tri.b), tri.c),
                          hi = glm::max(glm::max(tri.a, tri.b), tri.c);
                // The triangle is entered in each cell its bounding box touches, so a lookup needs
                // just the one cell under the point. With x from 6 to 17 it goes into columns 0, 1
                // and 2. The index stored is the one the push_back below is about to fill.
                for (int z = Cell(lo.z); z <= Cell(hi.z); ++z)
                    for (int x = Cell(lo.x); x <= Cell(hi.x); ++x)
                        cells_[{x, z}].push_back(tris_.size());
                tris_.push_back(tri);
            }
        }
    }
    size_t Triangles() const { return tris_.size(); }

    /// Whether the point stands on the carriageway, within `height` of its surface.
    bool On(glm::vec3 p, float height = 0.6f) const {
        // No cell means no triangle near the point, hence not on the surface.
        auto it = cells_.find({Cell(p.x), Cell(p.z)});
        if (it == cells_.end()) return false;
        for (size_t i : it->second) {
            const Tri& t = tris_[i];
            // The test is done in plan, on x and z; u and v are the weights of corners b and c.
            // Dividing by d makes the result independent of the triangle's winding.
            glm::vec2 q(p.x, p.z), a(t.a.x, t.a.z), b(t.b.x, t.b.z), c(t.c.x, t.c.z);
            float d = Cross(b - a, c - a);
            // Upright or degenerate triangles have no area in plan and would divide by zero.
            if (std::abs(d) < 1e-8f) continue;
            float u = Cross(q - a, c - a) / d, v = Cross(b - a, q - a) / d;
            // The small margin keeps points on an edge shared by two triangles from falling
            // between both.
            if (u < -1e-4f || v < -1e-4f || u + v > 1.0001f) continue;
            // Height of the triangle's plane at the point. A miss in height doesn't end the
            // search, since another surface may lie above or below at the same place.
            float y = t.a.y + u * (t.b.y - t.a.y) + v * (t.c.y - t.a.y);
            if (std::abs(y - p.y) < height) return true;
        }
        return false;
    }

private:
    struct Tri {
        glm::vec3 a, b, c;
    };
    static float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }
    // Cells are 8 units wide. Rounding down keeps them equal on both sides of zero: 3 gives cell 0
    // and -3 gives -1, where a plain cast would put both into 0.
    static int Cell(float v) { return int(std::floor(v / 8.0f)); }
    std::vector<Tri> tris_;
    // Holds indices into tris_, which stay valid while that vector grows; one triangle may be
    // listed in several cells.
    std::map<std::pair<int, int>, std::vector<size_t>> cells_;
};

using Lane = std::pair<KVZWaypointsContainer*, int>;

class BakedCityTest : public DrivingFixture {};

TEST_F(BakedCityTest, EveryLaneLiesOnARoadAndLeadsOnToAnother) {
    Surface surface;
    ASSERT_GT(surface.Triangles(), 1000u) << "the city is not baked";
    engine::Object* root = engine::Resources::Instantiate("City/Roads");
    ASSERT_NE(root, nullptr);
    std::vector<KVZWaypointsContainer*> roads = world.FindObjectsOfType<KVZWaypointsContainer>();
    ASSERT_GT(roads.size(), 50u);
    auto data = std::make_shared<WpData>();
    // Has to run before the loops below, which read the links between the roads.
    DeffineDirection(world, roads, data, 0);

    // On the surface: every lane from node to node, and every way across a
    // junction from the end of a lane to the start of the next, metre by metre.
    auto along = [&](glm::vec3 from, glm::vec3 to, const std::string& what) {
        // Truncation makes the steps slightly longer than a metre: 7.6 m is cut into 7 steps of
        // about 1.09 m. The minimum of 1 avoids dividing by zero on very short stretches and still
        // checks both ends.
        int steps = std::max(1, int(glm::length(to - from)));
        for (int k = 0; k <= steps; ++k) {
            glm::vec3 p = glm::mix(from, to, float(k) / float(steps));
            if (!surface.On(p)) {
                ADD_FAILURE() << what << " leaves the road at (" << p.x << ", " << p.y << ", "
                              << p.z << ")";
                // One report per stretch is enough; the rest of a lane that has left the road
                // would only repeat it.
                return false;
            }
        }
        return true;
    };
    std::map<Lane, std::vector<Lane>> next;
    int lanes = 0, links = 0;
    float metres = 0;
    for (KVZWaypointsContainer* road : roads) {
        EXPECT_FALSE(road->bloked) << road->GetObject().name;
        for (int side = 0; side < 2; ++side) {
            ++lanes;
            const std::string name = road->GetObject().name + " side " + std::to_string(side);
            // GetTotalNodes is used as the index of the last node, not as a count, so the loop
            // includes it.
            for (int i = 1; i <= road->GetTotalNodes(); ++i) {
                metres += glm::length(road->Node(side, i) - road->Node(side, i - 1));
                if (!along(road->Node(side, i - 1), road->Node(side, i), name)) break;
            }
            const auto& ways = road->NextWays(side);
            EXPECT_FALSE(ways.empty()) << name << " leads nowhere";
            for (size_t k = 0; k < ways.size(); ++k) {
                // NextSides runs parallel to NextWays: entry k tells on which side the road
                // ways[k] is entered.
                int nextSide = road->NextSides(side)[k];
                next[{road, side}].push_back({ways[k], nextSide});
                ++links;
                along(road->Node(side, road->GetTotalNodes()), ways[k]->Node(nextSide, 0),
                      name + " into " + ways[k]->GetObject().name);
            }
        }
    }
    // And from any lane a car can reach every other: no part of town is a trap.
    std::set<Lane> reached = {{roads[0], 1}};
    std::queue<Lane> open;
    open.push({roads[0], 1});
    while (!open.empty()) {
        Lane lane = open.front();
        open.pop();
        // A lane is queued only the first time it is inserted, so the search ends despite loops in
        // the network. A lane without links just yields an empty list here.
        for (const Lane& n : next[lane])
            if (reached.insert(n).second) open.push(n);
    }
    // Equal only if the search from the single start lane got to each lane counted above.
    EXPECT_EQ(int(reached.size()), lanes);
    std::printf("%zu roads, %d lanes (%.1f km), %d links from lane to lane, %zu lanes reached\n",
                roads.size(), lanes, metres / 1000.0f, links, reached.size());
    // The totals alone don't tell which lanes were missed, so they are named here.
    for (KVZWaypointsContainer* road : roads)
        for (int side = 0; side < 2; ++side)
            EXPECT_TRUE(reached.count({road, side}))
                << road->GetObject().name << " side " << side << " cannot be reached";
}

TEST_F(BakedCityTest, CrossingsWithLightsHaveAHeadForEachRoad) {
    engine::Object* root = engine::Resources::Instantiate("City/Roads");
    ASSERT_NE(root, nullptr);
    engine::Object* crossings = root->Find("Crossings");
    ASSERT_NE(crossings, nullptr);
    EXPECT_GE(crossings->Children().size(), 12u);
    std::vector<KVZWaypointsContainer*> roads = world.FindObjectsOfType<KVZWaypointsContainer>();
    auto data = std::make_shared<WpData>();
    DeffineDirection(world, roads, data, 0);
    for (engine::Object* crossing : crossings->Children()) {
        EXPECT_GE(crossing->Children().size(), 3u) << crossing->name;
        for (engine::Object* head : crossing->Children()) {
            for (const char* part : {"Red", "Yellow", "Green", "Stop"})
                EXPECT_NE(head->Find(part), nullptr) << crossing->name << "/" << head->name;
            // The stop line lies across a lane just before it enters the crossing.
            engine::Object* stop = head->Find("Stop");
            // A missing part has already been reported by the loop above, and that check doesn't
            // stop the test, so the null must be skipped here.
            if (!stop) continue;
            const glm::vec3 at = stop->transform.Position();
            // Nearer the end of a lane coming in than the start of one going out.
            float nearest = 1e9f, outgoing = 1e9f;
            for (KVZWaypointsContainer* road : roads)
                for (int side = 0; side < 2; ++side) {
                    nearest = std::min(nearest,
                                       glm::length(road->Node(side, road->GetTotalNodes()) - at));
                    outgoing = std::min(outgoing, glm::length(road->Node(side, 0) - at));
                }
            EXPECT_LT(nearest, 8.0f) << crossing->name << "/" << head->name << " stops no lane";
            EXPECT_LT(nearest, outgoing)
                << crossing->name << "/" << head->name << " stops the lane going out";
            EXPECT_LT(glm::length(crossing->transform.Position() - at), 40.0f)
                << crossing->name << "/" << head->name << " stands away from its crossing";
        }
    }
}

// The breakable props stand on the yards' surface, and none stands in the
// run-up or the flight of a jump ramp.
TEST_F(BakedCityTest, BreakablePropsStandOnTheYardsAndOffTheJumps) {
    Surface yards("lot_");
    ASSERT_GT(yards.Triangles(), 0u) << "the city is not baked";
    std::string error;
    auto plan = city::LoadPlanFile(SKARVEL_CONTENT_DIR "/City/CityPlan.json", error);
    ASSERT_TRUE(plan) << error;
    engine::Object* props = engine::Resources::Instantiate("Props/CityProps");
    ASSERT_NE(props, nullptr);
    EXPECT_GE(props->Children().size(), 20u);
    for (engine::Object* prop : props->Children()) {
        EXPECT_NE(prop->GetComponent<DestroyableObject>(), nullptr) << prop->name;
        const glm::vec3 at = prop->transform.Position();
        // Much tighter than the default 0.6: a prop has to stand on the yard, not hover over it or
        // sink in.
        EXPECT_TRUE(yards.On(at, 0.1f)) << prop->name << " is not on a yard";
        for (const city::Ramp& ramp : plan->ramps) {
            const float yaw = glm::radians(ramp.yaw);
            // Yaw 0 points along +z and 90 along +x. ramp.at is a plan position, so its y holds
            // the world's z.
            const glm::vec2 ahead(std::sin(yaw), std::cos(yaw)),
                d = glm::vec2(at.x, at.z) - ramp.at;
            // along is signed, negative before the ramp, and across is the sideways distance. For
            // a ramp at the origin with yaw 90 and width 6, a prop at x 10, z 5 gives along 10 and
            // across 5; the limit is 3 + 4 = 7, so it stands in the way.
            const float along = glm::dot(d, ahead),
                        across = std::abs(d.x * ahead.y - d.y * ahead.x);
            EXPECT_FALSE(along > -40.0f && along < 50.0f && across < ramp.width * 0.5f + 4.0f)
                << prop->name << " stands in the line of the ramp at (" << ramp.at.x << ", "
                << ramp.at.y << ")";
        }
    }
}

}  // namespace
