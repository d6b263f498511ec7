// A long watch over the city's traffic in the real program. For each seed it
// drives the clock for the given game minutes and moves the player's car to
// another part of town now and then, and it watches every traffic car on
// every frame: does it keep to its lane, stop at red, stay on the road and on
// its wheels; how long does it stand still; do the streets round the player
// stay busy; does any junction lock up. With --check it exits 1 when a rule
// is broken.
//
//   traffic_soak [--minutes M] [--move-every S] [--check] [--verbose]
//                [--content DIR --baked DIR] SEED...
//
// --content and --baked read the city from a copy, so that a long run is not
// disturbed by a rebuild.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/Register.h"
#include "driving/scene/GameController.h"
#include "driving/traffic/KVZWaypointsContainer.h"
#include "driving/traffic/TrafficCar.h"
#include "driving/traffic/TrafficLight.h"
#include "driving/traffic/TrafficLights2.h"
#include "driving/traffic/TrafficSystem.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/physics/Collider.h"
#include "engine/scene/physics/Physics.h"
#include "engine/scene/physics/Rigidbody.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/utilities/Consts.h"
#include "vehicle/car/CarController.h"

namespace {

// Frames are taken to be this long. The lock count relies on it: a pair of cars is counted in the
// one frame in which it passes kLockSeconds.
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kStill = 2.0f;         // km/h: below this a car stands
constexpr float kLaneSlack = 3.5f;     // metres off its line, a lane's width: it has left its lane
constexpr float kGrace = 1.0f;         // seconds a fault must last to count
constexpr float kRedSettled = 1.5f;    // seconds of red before crossing the line is running it
constexpr float kSettle = 20.0f;       // seconds after a move before the street is judged
constexpr float kNear = 200.0f;        // metres: the streets round the player
constexpr float kLockSeconds = 40.0f;  // two neighbours this long still, not at red: locked
constexpr float kLockRadius = 25.0f;   // metres
constexpr float kStuckLimit = 52.0f;   // seconds: the traffic's own stuck rule takes a car at 50

struct Options {
    float minutes = 30;
    float moveEvery = 120;  // seconds
    bool check = false;
    bool verbose = false;
    std::string content = SKARVEL_CONTENT_DIR, baked = SKARVEL_BAKED_DIR;
    std::vector<int> seeds;
};

// What one car has done since it joined the traffic.
struct Watch {
    // Cars are pooled, so the same TrafficCar pointer can come back as another car. The serial
    // tells the two apart, and Soak starts a new watch when it changes.
    int serial = 0;
    float stillSince = -1;  // game time it stopped, or -1 while it moves
    // Each of these is the time a fault began, or -1 while there is none; one good frame sets it
    // back.
    float offLaneSince = -1, offRoadSince = -1, overSince = -1;
    // Set once the fault has been counted, so a car adds at most one to each tally during its
    // stay.
    bool offLane = false, offRoad = false, over = false;
    int ranLine = -1;  // the last stop line it was counted running
    bool atRed = false;
    int inLine = -1;       // the stop line whose box it is in now, or -1
    float inSince = 0;     // when it came into that box
    bool inOnRed = false;  // whether that line was red then
    float joined = 0;      // when it joined the traffic
    std::vector<std::string> trace;
    bool reported = false;
};

// laneFar counts samples, one per car per frame, while leftLane, leftRoad and overturned count
// cars, after the fault has lasted kGrace.
struct Result {
    int seed = 0;
    int carsSeen = 0, laneSamples = 0, laneFar = 0;
    float worstLane = 0;
    int leftLane = 0, leftRoad = 0, overturned = 0, ranRed = 0, redStops = 0;
    float longestStill = 0, longestStillNotRed = 0;
    std::string longestWhere;
    int stuckRemovals = 0, locks = 0;
    // The minimum starts above any real count. A run without a sample keeps it, so Broken doesn't
    // hold an unjudged street against it.
    int nearMin = 1 << 30, nearSamples = 0;
    double nearSum = 0, movingSum = 0;
    int movingMin = 1 << 30;
    int moves = 0;
    int64_t poolGrowth = 0;  // cars the pool had to make beyond its prewarmed ones
    std::string pools;       // each model's cars made, against those prewarmed
    // The rules --check holds a run to. A light is now and then run by a car
    // already turning into the crossing when it changes; more than one stop in
    // fifty is a fault. No car may stand longer than the stuck rule allows.
    bool Broken() const {
        // One light run in 50 stops passes, since 50 > 50 is false; one in 49 fails, and so does
        // one with no stops at all. The minima fail on a single thin sample. Stuck removals, locks
        // and pool growth are only reported.
        return leftLane > 0 || leftRoad > 0 || overturned > 0 || ranRed * 50 > redStops ||
               longestStillNotRed > kStuckLimit || nearMin < 20 || movingMin < 5;
    }
};

// Opened by main and stepped by Soak. main resets it before returning, so it is gone before the
// destructors of static objects run.
std::unique_ptr<engine::Runtime> runtime;

// Distance, not its square, from p to the segment from a to b, with height ignored. With a at (0,
// 0), b at (10, 0) and p at (3, 4), t is 0.3 and the result 4. Clamping t measures to the nearer
// end for a point beyond the segment, and a segment of no length counts as its point a.
float Distance2(glm::vec3 p, glm::vec3 a, glm::vec3 b) {
    glm::vec2 q(p.x, p.z), u(a.x, a.z), v(b.x, b.z), d = v - u;
    float len2 = glm::dot(d, d);
    float t = len2 > 1e-6f ? std::clamp(glm::dot(q - u, d) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(q - (u + d * t));
}

// How far the car is, across the ground, from the line it is meant to follow:
// the lane from node to node, or across a junction from the end of the lane
// it came from (through its turning point) to the start of the next.
float LaneDistance(const TrafficCar& car, glm::vec3 p) {
    const KVZWaypointsContainer* road = car.atualWayScript;
    if (!road) return 0;
    // GetTotalNodes() serves as the last valid index, not as a count, so a clamped node can be
    // equal to it.
    const int side = car.sideAtual, node = std::clamp(car.currentNode, 0, road->GetTotalNodes());
    float best = 1e9f;
    // The segment leading to the current node, the one before and the one after are tried and the
    // nearest wins, so a car close to a node isn't measured against the wrong segment alone. At
    // node 3 these are 2-3, 1-2 and 3-4.
    if (node > 0) best = Distance2(p, road->Node(side, node - 1), road->Node(side, node));
    if (node > 1)
        best = std::min(best, Distance2(p, road->Node(side, node - 2), road->Node(side, node - 1)));
    if (node + 1 <= road->GetTotalNodes())
        best = std::min(best, Distance2(p, road->Node(side, node), road->Node(side, node + 1)));
    // On its first nodes a car may still be crossing the junction, far from the new lane but
    // rightly so. The last segment of the old lane, the straight line across and the way through
    // the turning point then count as its line too.
    if (node <= 1 && car.myOldWayScript) {
        const KVZWaypointsContainer* from = car.myOldWayScript;
        glm::vec3 last = from->Node(car.myOldSideAtual, from->GetTotalNodes());
        glm::vec3 before = from->Node(car.myOldSideAtual, std::max(0, from->GetTotalNodes() - 1));
        glm::vec3 entry = road->Node(side, 0);
        best = std::min(best, Distance2(p, before, last));
        best = std::min(best, Distance2(p, last, entry));
        glm::vec3 turn = from->AvanceNode(car.myOldSideAtual, from->GetTotalNodes(), 7.0f);
        best = std::min(best, std::min(Distance2(p, last, turn), Distance2(p, turn, entry)));
    }
    return best;
}

// Whether the car waits for a red light: at the line, or in the queue behind it.
bool AtRed(const TrafficCar& car) {
    // Follows GetBehind, which gives what the car is held up by, from car to car until one is
    // stopped by a light or faces a stop line. The limit of 30 ends a ring of cars waiting for one
    // another, which then counts as not at red.
    const TrafficCar* c = &car;
    for (int depth = 0; c && depth < 30; ++depth) {
        if (c->status == TrafficCar::StatusCar::stoppedAtTrafficLights) return true;
        const engine::Object* ahead = c->GetBehind();
        if (!ahead) return false;
        if (ahead->name == "Stop") return true;
        c = ahead->GetComponentInParent<TrafficCar>();
    }
    return false;
}

// What holds a standing car: the chain of cars ahead or holding the entry it waits for.
void Describe(const TrafficCar& first, float at, const char* what) {
    // Each pass prints one car, then picks the next link: the car it is held behind or, for a car
    // at node 0 with none, the one holding its entry. It ends when no link is found, after 12
    // cars, or when a car turns up again, which marks a ring.
    const TrafficCar* c = &first;
    std::printf("  %s at %.0f s:\n", what, at);
    std::vector<const TrafficCar*> seen;
    for (int depth = 0; c && depth < 12; ++depth) {
        if (std::find(seen.begin(), seen.end(), c) != seen.end()) {
            std::printf("    (round to #%d)\n", c->Serial());
            break;
        }
        seen.push_back(c);
        glm::vec3 p = c->GetTransform().Position();
        const KVZWaypointsContainer* road = c->atualWayScript;
        std::printf(
            "    #%d (%.1f, %.1f) %.1f km/h status %d node %d/%d of %s side %d from %s, "
            "steer-across %d/%d turn point %d, brake %.0f brake2 %.0f, behind %s\n",
            c->Serial(), p.x, p.z, c->GetSpeed(), int(c->status), c->currentNode,
            road ? road->GetTotalNodes() : -1, road ? road->GetObject().name.c_str() : "-",
            c->sideAtual, c->myOldWayScript ? c->myOldWayScript->GetObject().name.c_str() : "-",
            int(c->nodeSteerCarefully), int(c->nodeSteerCarefully2), int(c->Get_avanceNode()),
            c->brake, c->brake2, c->GetBehind() ? c->GetBehind()->name.c_str() : "-");
        const TrafficCar* next = nullptr;
        if (const engine::Object* b = c->GetBehind()) next = b->GetComponentInParent<TrafficCar>();
        // Held up by something other than a traffic car: rays from the middle, left and right of
        // the two sensors show what it is. Only the first ray that meets something is printed.
        if (c->GetBehind() && !next && c->mRayC1 && c->mRayC2) {
            const glm::vec3 l = c->mRayC1->transform.Position(),
                            r = c->mRayC2->transform.Position();
            const glm::vec3 f = c->mRayC1->transform.Forward();
            for (glm::vec3 o : {(l + r) * 0.5f, l, r}) {
                bool found = false;
                for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(
                         o, f, 8.0f, Consts::Masks::TrafficCarsPathFinder())) {
                    if (hit.collider->GetObject().GetComponentInParent<TrafficCar>() == c) continue;
                    glm::vec3 me = c->GetTransform().Position();
                    glm::vec3 fw = c->GetTransform().Forward();
                    std::printf(
                        "     a ray meets %s at (%.1f, %.1f, %.1f) %.1f m on, normal (%.2f %.2f "
                        "%.2f); car at height %.2f heading (%.2f %.2f) steer %.0f, lane "
                        "offset %.1f m\n",
                        hit.collider->GetObject().name.c_str(), hit.point.x, hit.point.y,
                        hit.point.z, hit.distance, hit.normal.x, hit.normal.y, hit.normal.z, me.y,
                        fw.x, fw.z, c->steer, LaneDistance(*c, me));
                    found = true;
                    break;
                }
                if (found) break;
            }
        }
        // At node 0 the car may be waiting for the entry of its road, so the car recorded as
        // holding that node is the next link.
        if (!next && road && c->currentNode == 0) {
            engine::Object* h = road->GetNodeZeroCar(c->sideAtual);
            next = h ? h->GetComponent<TrafficCar>() : nullptr;
            if (next == c) next = nullptr;
            if (next) std::printf("     its entry is held by:\n");
            // Which of the entries it books across is held by whom.
            if (!next && c->myOldWayScript) {
                const KVZWaypointsContainer* from = c->myOldWayScript;
                // A road that is a single one-way lane has its onward ways read from end 1,
                // whichever side the car came from; other roads use the car's own side.
                const int end = from->IsOneWaySingle() ? 1 : c->myOldSideAtual;
                for (size_t k = 0; k < from->NextWays(end).size(); ++k) {
                    const KVZWaypointsContainer* n = from->NextWays(end)[k];
                    engine::Object* hh = n->GetNodeZeroCar(from->NextSides(end)[k]);
                    if (hh && hh != &c->GetObject())
                        std::printf(
                            "     option %s side %d held by %s from %s\n",
                            n->GetObject().name.c_str(), from->NextSides(end)[k],
                            hh->GetComponent<TrafficCar>()
                                ? std::to_string(hh->GetComponent<TrafficCar>()->Serial()).c_str()
                                : hh->name.c_str(),
                            n->GetNodeZeroWay(from->NextSides(end)[k])
                                ? n->GetNodeZeroWay(from->NextSides(end)[k])->name.c_str()
                                : "-");
                }
                const int opposite = 1 - c->myOldSideAtual;
                engine::Object* ho = from->GetNodeZeroCar(opposite);
                if (ho && ho != &c->GetObject())
                    std::printf(
                        "     opposite entry of %s held by %s\n", from->GetObject().name.c_str(),
                        ho->GetComponent<TrafficCar>()
                            ? std::to_string(ho->GetComponent<TrafficCar>()->Serial()).c_str()
                            : ho->name.c_str());
            }
        }
        c = next;
    }
}

// Why the streets round the player are thin: where the traffic's cars are,
// and how many spawn points it could fill.
void DescribeSparse(const TrafficSystem& traffic, glm::vec3 here, float at, float sinceMove) {
    int near = 0, farSeen = 0, farUnseen = 0;
    for (const TrafficCar* car : traffic.Cars()) {
        glm::vec3 p = car->GetTransform().Position();
        if (glm::length(p - here) < traffic.around)
            ++near;
        else if (TrafficSystem::InTheFieldOfVision(p, here))
            ++farSeen;
        else
            ++farUnseen;
    }
    int points = 0, outOfSight = 0;
    // Spawn points are measured from the object the traffic follows, cars from here. The two can
    // differ, and the last figure printed is the distance between them.
    const glm::vec3 from = traffic.player ? traffic.player->transform.Position() : here;
    for (const TrafficSystem::WpDataSpawn& point : traffic.SpawnPoints()) {
        float d = glm::length(point.Position - from);
        if (d > traffic.around || d < TrafficSystem::kNearZone) continue;
        ++points;
        if (!TrafficSystem::InTheFieldOfVision(from, point.Position)) ++outOfSight;
    }
    std::printf(
        "  thin streets at %.0f s (%.0f s after a move) at (%.0f, %.0f): %d cars in the traffic, "
        "%d near, %d far in sight, %d far unseen; %d spawn points 80-200 m away, %d unseen; the "
        "traffic measures from %.0f m away\n",
        at, sinceMove, here.x, here.z, traffic.nVehicles, near, farSeen, farUnseen, points,
        outOfSight, glm::length(from - here));
}

// redSince is the game time of the first frame on which the light was seen red, -1 while it isn't.
// Its age tells a light that has just changed from one that has been red long enough to judge.
struct StopLine {
    TrafficLight* head;
    float redSince = -1;
};

// Whether the point lies inside the stop line's box.
bool InStopBox(const TrafficLight& head, glm::vec3 p) {
    engine::Object* stop = head.StopCollider.Get();
    if (!stop) return false;
    auto* box = stop->GetComponent<engine::BoxCollider>();
    if (!box) return false;
    // The test runs in the stop's own space, so a turned box needs no extra work. The slack of 0.2
    // along z and 1 in height lets in cars whose origin lies a little outside the box, above or
    // below it.
    glm::vec3 local = stop->transform.InverseTransformPoint(p) - box->Center;
    glm::vec3 half = box->Size * 0.5f;
    return std::abs(local.x) <= half.x && std::abs(local.z) <= half.z + 0.2f &&
           std::abs(local.y) <= half.y + 1.0f;
}

// A place on a street, above its centre line half-way along, where the
// player's car can wait without standing in a lane.
glm::vec3 PlaceOnAStreet(const std::vector<KVZWaypointsContainer*>& roads, std::mt19937& pick,
                         float& yaw) {
    // Roads not marked oneway, with at least three waypoints and a middle segment of 8 m or more,
    // qualify. After 100 misses the first waypoint of the first road is used, so the list must not
    // be empty and its first road needs a waypoint.
    for (int attempt = 0; attempt < 100; ++attempt) {
        KVZWaypointsContainer* road = roads[pick() % roads.size()];
        if (road->oneway || road->waypoints.size() < 3) continue;
        size_t mid = road->waypoints.size() / 2;
        glm::vec3 a = road->waypoints[mid - 1]->transform.Position();
        glm::vec3 b = road->waypoints[mid]->transform.Position();
        if (glm::length(b - a) < 8) continue;
        // Yaw in degrees from +Z towards +X: a segment along +X gives atan2(8, 0) = 90, one along
        // -Z gives 180.
        yaw = std::atan2(b.x - a.x, b.z - a.z) * 57.2957795f;
        return (a + b) * 0.5f + glm::vec3(0, 0.6f, 0);
    }
    yaw = 0;
    return roads.front()->waypoints.front()->transform.Position();
}

void MovePlayer(Tovr::CarController& car, const std::vector<KVZWaypointsContainer*>& roads,
                std::mt19937& pick) {
    float yaw = 0;
    glm::vec3 p = PlaceOnAStreet(roads, pick, yaw);
    engine::Rigidbody* body = car.RB();
    body->SetPose(p, engine::QuatFromEuler({0, yaw, 0}));
    // The velocities are cleared along with the pose; otherwise the car would arrive still moving
    // at the speed it had.
    body->SetVelocity(glm::vec3(0.0f));
    body->SetAngularVelocity(glm::vec3(0.0f));
}

Result Soak(int seed, const Options& options) {
    Result result;
    result.seed = seed;
    // Seeded before the scene loads, so random draws made while loading depend on the seed as
    // well.
    engine::Random::Seed(uint64_t(seed));
    engine::SceneManager::LoadScene("City");
    // A few frames let the scene start before its singletons are fetched; they and the player's
    // car must exist from here on.
    for (int i = 0; i < 3; ++i)
        runtime->RunFrame();
    TrafficSystem* traffic = TrafficSystem::Instance();
    Tovr::GameController* game = Tovr::GameController::Instance();
    if (!traffic || !game || !game->PlayerCar1()) {
        std::fprintf(stderr, "traffic_soak: the city has no traffic or no player's car\n");
        std::exit(2);
    }
    Tovr::CarController& player = *game->PlayerCar1();
    if (traffic->player.Get() != &player.GetObject())
        std::printf("  the traffic measures from %s, not from the player's car\n",
                    traffic->player ? traffic->player->name.c_str() : "nothing");
    const std::vector<KVZWaypointsContainer*> roads = traffic->Roads();
    std::vector<StopLine> lines;
    for (TrafficLight* head : engine::World::Current().FindObjectsOfType<TrafficLight>(true))
        lines.push_back({head});
    const unsigned roadMask = engine::Layers::Mask({"Road"});

    const int64_t pooled = GameObjectPool::InstancesMade();
    std::mt19937 pick(uint32_t(seed) * 7919u + 1u);  // the player's moves, apart from the game's
    std::map<TrafficCar*, Watch> watched;
    int ranTrace = 0, lockTrace = 0;
    const float start = engine::Time::time;
    const float end = start + options.minutes * 60.0f;
    // nextMove at start makes the first pass move the player at once, so the run opens on a picked
    // street.
    float nextMove = start, nextSample = start, movedAt = start;
    // Each pass moves the player if it is time, runs one frame, then judges what the frame left
    // behind. The order matters: lights are read before the cars, because the red-light test needs
    // redSince, and departed cars are dropped before the watches are used, so a reused car starts
    // with a new one.
    while (engine::Time::time < end) {
        const float now = engine::Time::time;
        if (now >= nextMove) {
            MovePlayer(player, roads, pick);
            ++result.moves;
            movedAt = now;
            nextMove = now + options.moveEvery;
        }
        runtime->RunFrame();
        const float t = engine::Time::time;
        for (StopLine& line : lines) {
            bool red = line.head->Red && line.head->Red->ActiveSelf();
            if (!red)
                line.redSince = -1;
            else if (line.redSince < 0)
                line.redSince = t;
        }

        // Cars that left: was it the stuck rule that took them?
        for (auto it = watched.begin(); it != watched.end();) {
            // The pointer is followed only once it is found among the traffic's cars; the checks
            // after && aren't reached otherwise. A car still listed but inactive, or with another
            // serial, has ended its stay too.
            const auto& cars = traffic->Cars();
            if (std::find(cars.begin(), cars.end(), it->first) != cars.end() &&
                it->first->GetObject().ActiveInHierarchy() &&
                it->first->Serial() == it->second.serial) {
                ++it;
                continue;
            }
            // The cause is inferred: a car that had stood for more than 29 s when it went counts
            // as taken by the stuck rule, whether or not it was at a red light.
            if (it->second.stillSince >= 0 && t - it->second.stillSince > 29.0f)
                ++result.stuckRemovals;
            it = watched.erase(it);
        }

        const glm::vec3 here = player.GetTransform().Position();
        int near = 0, moving = 0;
        struct Standing {
            glm::vec3 p;
            float seconds;
            TrafficCar* car;
        };
        std::vector<Standing> standing;
        for (TrafficCar* car : traffic->Cars()) {
            if (!car->GetObject().ActiveInHierarchy() || !car->atualWayScript) continue;
            // try_emplace leaves an existing watch alone and says through fresh whether this is
            // the car's first frame.
            auto [it, fresh] = watched.try_emplace(car);
            Watch& w = it->second;
            if (fresh) {
                w.serial = car->Serial();
                w.joined = t;
                ++result.carsSeen;
            }
            const glm::vec3 p = car->GetTransform().Position();
            const float kmh = car->GetSpeed();
            if (options.verbose) {
                char line[200];
                glm::vec3 o = car->mRayC1 ? car->mRayC1->transform.Position() : p;
                std::snprintf(line, sizeof line,
                              "    %.2f (%.1f %.1f %.1f) ray (%.1f %.1f %.1f) %.1f km/h steer %.0f "
                              "brake %.0f/%.0f st %d node %d behind %s",
                              t - start, p.x, p.y, p.z, o.x, o.y, o.z, kmh, car->steer, car->brake,
                              car->brake2, int(car->status), car->currentNode,
                              car->GetBehind() ? car->GetBehind()->name.c_str() : "-");
                w.trace.push_back(line);
                if (w.trace.size() > 90) w.trace.erase(w.trace.begin());
            }
            if (glm::length(p - here) < kNear) {
                ++near;
                if (kmh >= kStill) ++moving;
            }

            // Standing still.
            if (kmh < kStill) {
                if (w.stillSince < 0) w.stillSince = t;
                float still = t - w.stillSince;
                if (still > result.longestStill) {
                    result.longestStill = still;
                    char where[160];
                    std::snprintf(where, sizeof where, "%s at (%.0f, %.0f), status %d",
                                  car->GetObject().name.c_str(), p.x, p.z, int(car->status));
                    result.longestWhere = where;
                }
                // At a red light, or in its queue, a car may stand for as long as it takes: only
                // other stands count for the limit, the lock search and the stuck report.
                if (!AtRed(*car)) {
                    // 45 s comes before the 50 at which the traffic's stuck rule takes the car, so
                    // the chain is printed while it is still there.
                    if (options.verbose && still >= 45.0f && !w.reported) {
                        w.reported = true;
                        Describe(*car, t - start, "stuck");
                    }
                    result.longestStillNotRed = std::max(result.longestStillNotRed, still);
                    standing.push_back({p, still, car});
                }
            } else {
                w.stillSince = -1;
            }

            // Lane, road and wheels. A car the player's car touched is not judged.
            const bool byPlayer = glm::length(p - here) < 6.0f;
            // The worst distance and the share of far samples include cars close to the player;
            // only judge leaves those out.
            const float lane = LaneDistance(*car, p);
            ++result.laneSamples;
            result.worstLane = std::max(result.worstLane, lane);
            if (lane > kLaneSlack) ++result.laneFar;
            // Turns a condition seen frame by frame into one count per car. A good frame, or the
            // player within 6 m, starts the clock again. Out of lane from 10.0 to 10.9 s adds
            // nothing; still out at 11.1 s the car has been counted, once, however often it strays
            // again.
            auto judge = [&](bool bad, float& since, bool& counted, int& tally) {
                if (!bad || byPlayer) {
                    since = -1;
                    return;
                }
                if (since < 0) since = t;
                if (!counted && t - since >= kGrace) {
                    counted = true;
                    ++tally;
                }
            };
            judge(lane > kLaneSlack, w.offLaneSince, w.offLane, result.leftLane);
            engine::RaycastHit hit;
            // The ray starts 1.5 m above the car's origin and is 4 m long, so it finds road down
            // to 2.5 m below. The mask takes in the road layer only, so ground beside the road
            // doesn't count.
            bool onRoad = engine::Physics::Raycast(p + glm::vec3(0, 1.5f, 0), {0, -1, 0}, 4.0f, hit,
                                                   roadMask, false);
            judge(!onRoad, w.offRoadSince, w.offRoad, result.leftRoad);
            // Up().y is the cosine of the tilt: below 0.5 means more than 60 degrees over.
            judge(car->GetTransform().Up().y < 0.5f, w.overSince, w.over, result.overturned);

            // Red lights: standing at the line is right, driving through it is not.
            int inLine = -1;
            for (size_t i = 0; i < lines.size(); ++i)
                if (InStopBox(*lines[i].head, p)) inLine = int(i);
            // Taken only on entering or leaving a box, so inOnRed says what the light showed when
            // the car came in, not what it shows now.
            if (inLine != w.inLine) {
                w.inLine = inLine;
                w.inSince = t;
                w.inOnRed = inLine >= 0 && lines[size_t(inLine)].redSince >= 0;
            }
            for (size_t i = 0; i < lines.size(); ++i) {
                const StopLine& line = lines[i];
                if (line.redSince < 0 || !InStopBox(*line.head, p)) continue;
                // Only a car driving in along the stop line's approach can run it,
                // and only by crossing the line on red: a car that was already over
                // it when the light changed, waiting for its turn, clears the crossing.
                const glm::vec3 in = -line.head->StopCollider->transform.Forward();
                if (glm::dot(car->GetTransform().Forward(), in) < 0.5f) continue;
                if (w.inLine != int(i) || !w.inOnRed) continue;
                // Red at 100.0 s, entered at 100.4 s: a car still doing 8 km/h in the box at 101.6
                // s has run it, while one that has braked to a stand by 101.5 s and stays there
                // hasn't. ranLine keeps the next frames from counting it again.
                if (kmh > 5.0f && t - line.redSince > kRedSettled && w.ranLine != int(i)) {
                    ++result.ranRed;
                    w.ranLine = int(i);
                    if (options.verbose)
                        std::printf(
                            "  ran a red light at (%.0f, %.0f) at %.0f s, %.0f km/h, red for %.1f "
                            "s: #%d status %d node %d of %s, brake %.0f, behind %s; in the box "
                            "%.1f s, came in on %s, in the traffic %.0f s\n",
                            p.x, p.z, t - start, kmh, t - line.redSince, car->Serial(),
                            int(car->status), car->currentNode,
                            car->atualWayScript->GetObject().name.c_str(), car->brake,
                            car->GetBehind() ? car->GetBehind()->name.c_str() : "nothing",
                            t - w.inSince, w.inOnRed ? "red" : "green", t - w.joined);
                    if (options.verbose && ranTrace++ < 2) {
                        for (size_t k = 0; k < w.trace.size(); k += 3)
                            std::printf("%s\n", w.trace[k].c_str());
                        engine::Object* stop = line.head->StopCollider.Get();
                        glm::vec3 c = stop->transform.Position();
                        std::printf("    stop at (%.1f %.1f %.1f) yaw fwd (%.2f %.2f)\n", c.x, c.y,
                                    c.z, stop->transform.Forward().x, stop->transform.Forward().z);
                    }
                }
            }
            // Counts the change into waiting, not the frames. A car that creeps up in the queue
            // and stops again adds another stop.
            const bool atRed = kmh < kStill && AtRed(*car);
            if (atRed && !w.atRed) ++result.redStops;
            w.atRed = atRed;
        }

        // A locked junction: neighbours standing a long time, none of them at red.
        for (size_t i = 0; i < standing.size(); ++i)
            for (size_t j = i + 1; j < standing.size(); ++j) {
                // The pair has been locked for as long as the later of the two has stood. The
                // window is one frame wide, from 40 s to 40 s and a frame, so a pair is counted as
                // it passes the mark and not on every frame after.
                const float both = std::min(standing[i].seconds, standing[j].seconds);
                if (both < kLockSeconds || both >= kLockSeconds + kFrame ||
                    glm::length(standing[i].p - standing[j].p) >= kLockRadius)
                    continue;
                ++result.locks;
                if (options.verbose)
                    for (const Standing* s : {&standing[i], &standing[j]}) {
                        const TrafficCar& c = *s->car;
                        if (lockTrace++ < 3)
                            for (size_t k = 0; k < watched[s->car].trace.size(); k += 10)
                                std::printf("%s\n", watched[s->car].trace[k].c_str());
                        std::printf(
                            "  locked at %.0f s: #%d (%.0f, %.0f) %.0f m from the player, status "
                            "%d "
                            "node %d/%d of %s side %d, brake2 %.0f, behind %s\n",
                            t - start, c.Serial(), s->p.x, s->p.z, glm::length(s->p - here),
                            int(c.status), c.currentNode, c.atualWayScript->GetTotalNodes(),
                            c.atualWayScript->GetObject().name.c_str(), c.sideAtual, c.brake2,
                            c.GetBehind() ? c.GetBehind()->name.c_str() : "nothing");
                        if (engine::Object* b = c.GetBehind(); b && b->name == "Stop") {
                            // The stop hangs under its light head and the head under the crossing,
                            // where the lights component is looked up; either parent may be
                            // absent.
                            engine::Object* head = b->Parent();
                            engine::Object* crossing = head ? head->Parent() : nullptr;
                            auto* lights =
                                crossing ? crossing->GetComponent<TrafficLights2>() : nullptr;
                            std::printf("    the stop of %s/%s, status %d step %d, active %d\n",
                                        crossing ? crossing->name.c_str() : "-",
                                        head ? head->name.c_str() : "-",
                                        lights ? lights->status : -1, lights ? lights->step : -1,
                                        int(b->ActiveSelf()));
                        }
                        // Below, "pooled" marks a holder that is no longer active in the scene but
                        // is still recorded as holding the entry.
                        engine::Object* holder = c.atualWayScript->GetNodeZeroCar(c.sideAtual);
                        const TrafficCar* h = holder ? holder->GetComponent<TrafficCar>() : nullptr;
                        if (h && h != &c) {
                            glm::vec3 q = h->GetTransform().Position();
                            std::printf(
                                "    its entry is held by #%d (%.0f, %.0f) %s, status %d, node %d "
                                "of %s side %d, %.0f km/h, from %s\n",
                                h->Serial(), q.x, q.z,
                                h->GetObject().ActiveInHierarchy() ? "in the traffic" : "pooled",
                                int(h->status), h->currentNode,
                                h->atualWayScript ? h->atualWayScript->GetObject().name.c_str()
                                                  : "-",
                                h->sideAtual, h->GetSpeed(),
                                c.atualWayScript->GetNodeZeroWay(c.sideAtual)
                                    ? c.atualWayScript->GetNodeZeroWay(c.sideAtual)->name.c_str()
                                    : "-");
                        } else if (holder && !h) {
                            std::printf("    its entry is held by %s\n", holder->name.c_str());
                        }
                    }
            }

        // Sampled every 5 s, but not in the first kSettle seconds after a move, so the streets
        // have time to fill. With a move each 120 s that leaves about 20 samples per place; with
        // one each 15 s there would be none and the minima would keep their start value.
        if (t >= nextSample) {
            nextSample = t + 5.0f;
            if (t - movedAt >= kSettle) {
                ++result.nearSamples;
                result.nearSum += near;
                result.movingSum += moving;
                result.nearMin = std::min(result.nearMin, near);
                result.movingMin = std::min(result.movingMin, moving);
                if (options.verbose && near < 20)
                    DescribeSparse(*traffic, here, t - start, t - movedAt);
            }
        }
    }
    result.poolGrowth = GameObjectPool::InstancesMade() - pooled;
    for (const auto& [name, pool] : GameObjectPool::Pool()) {
        const size_t made = pool.sleepingGameObjects.size() + pool.activeGameObjects.size() +
                            pool.endlessGameObjects.size();
        // rfind gives npos for a name without a slash, and npos + 1 wraps to 0, so the whole name
        // is printed.
        result.pools +=
            fmt::format(" {} {}/{}", name.substr(name.rfind('/') + 1), made, pool.prewarmCount);
    }
    return result;
}

// max(1, ...) keeps a run without samples from dividing by zero: its averages print as 0, its
// minima as 1073741824.
void Print(const Result& r, float minutes) {
    std::printf(
        "seed %d: %.0f game minutes, %d moves of the player, %d cars seen\n"
        "  near the player (%.0f m): %.1f cars on average, at least %d; moving %.1f, at least %d\n"
        "  lanes: worst %.2f m off the line, %.3f%% of samples beyond %.1f m; %d cars left their "
        "lane\n"
        "  left the road %d, overturned %d, ran a red light %d, stops for a red light %d\n"
        "  longest standstill %.1f s (%s); not at a red light %.1f s\n"
        "  removed as stuck %d, locked junctions %d; the pool made %lld cars beyond its prewarmed "
        "ones; made/prewarmed:%s\n",
        r.seed, minutes, r.moves, r.carsSeen, kNear, r.nearSum / std::max(1, r.nearSamples),
        r.nearMin, r.movingSum / std::max(1, r.nearSamples), r.movingMin, r.worstLane,
        100.0 * r.laneFar / std::max(1, r.laneSamples), kLaneSlack, r.leftLane, r.leftRoad,
        r.overturned, r.ranRed, r.redStops, r.longestStill, r.longestWhere.c_str(),
        r.longestStillNotRed, r.stuckRemovals, r.locks, (long long)r.poolGrowth, r.pools.c_str());
    std::fflush(stdout);
}

}  // namespace

// Options that take a value use the next argument and step over it. Anything not recognised is a
// seed, read by atoi, so text without a leading number becomes seed 0. Text that isn't a number
// after --minutes or --move-every makes stof throw.
int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--minutes" && i + 1 < argc)
            options.minutes = std::stof(argv[++i]);
        else if (a == "--move-every" && i + 1 < argc)
            options.moveEvery = std::stof(argv[++i]);
        else if (a == "--content" && i + 1 < argc)
            options.content = argv[++i];
        else if (a == "--baked" && i + 1 < argc)
            options.baked = argv[++i];
        else if (a == "--verbose")
            options.verbose = true;
        else if (a == "--check")
            options.check = true;
        else
            options.seeds.push_back(std::atoi(a.c_str()));
    }
    if (options.seeds.empty()) options.seeds = {1, 2, 3};

    engine::RuntimeOptions runtimeOptions;
    runtimeOptions.headless = true;
    runtime = std::make_unique<engine::Runtime>(runtimeOptions);
    // An exit with 2 means the watch couldn't run, here or in Soak; 1 is kept for a broken rule.
    if (!runtime->Open()) return 2;
    engine::Resources::SetRoots({options.content, options.baked});
    engine::PlayerPrefs::Install(std::make_shared<engine::Prefs>(":memory:"));
    app::RegisterAllTypes(*runtime);

    bool broken = false;
    for (int seed : options.seeds) {
        Result r = Soak(seed, options);
        Print(r, options.minutes);
        broken = broken || r.Broken();
    }
    runtime.reset();
    // Without --check a broken rule shows in the figures but not in the exit code.
    return options.check && broken ? 1 : 0;
}
