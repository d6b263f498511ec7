/*
 * Builds the lane network from the scene's roads, turns long lane segments into spawn points and
 * places pooled cars on them. Start calls LoadCars, which prepares roads, wpData and points and
 * then, when a player is known, repeats LoadCars2 on a timer. A pass picks points by distance,
 * sight and a free lane and hands them to SpawnAt, which sets the car's lane state before its
 * delayed Init. nVehicles and _trafficCars carry the population between passes, and _firstTime
 * separates the initial fill from later top-ups.
 */
#include "driving/traffic/TrafficSystem.h"

#include <algorithm>

#include "driving/scene/GameController.h"
#include "driving/traffic/KVZWaypointsContainer.h"
#include "driving/traffic/LaneNetwork.h"
#include "driving/traffic/TrafficCar.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/scene/physics/Physics.h"
#include "engine/scene/physics/Rigidbody.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/routines/CoroutineContainer.h"
#include "vehicle/car/CarController.h"
#include "vehicle/reset/Resetter.h"

namespace {

constexpr float kSpawnGap = 20.0f;  // metres between nodes that makes room for a spawn point
constexpr float kSpawnLift = 0.1f;
constexpr float kInitDelay = 0.05f;  // seconds before a placed car starts to drive
constexpr float kHighSight = 4.0f, kLowSight = 1.0f;

unsigned SightMask() {
    // The scenery blocks sight; cars do not.
    return ~engine::Layers::Mask({"Traffic", "My", "Bot"});
}

bool Clear(const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 d = b - a;
    float length = glm::length(d);
    // Such a short distance gives no usable direction to divide out, so the points count as seeing
    // each other.
    if (length < 1e-3f) return true;
    engine::RaycastHit hit;
    return !engine::Physics::Raycast(a, d / length, length, hit, SightMask(), false);
}

engine::Object* MainCamera(engine::World& world) {
    auto tagged = world.FindAllWithTag("MainCamera");
    return tagged.empty() ? nullptr : tagged.front();
}

}  // namespace

TrafficSystem::WpDataSpawn::WpDataSpawn(KVZWaypointsContainer* road, float locateZ, int side,
                                        int node)
    : WayScript(road),
      Position(road->AvanceNode(side, node, locateZ)),
      Rotation(road->NodeRotation(side, node)),
      LocateZ(locateZ),
      Side(side),
      Node(node) {}

void TrafficSystem::Fields(engine::FieldList& field) {
    Singleton::Fields(field);
    field("player", player);
    field("trafficLightHand", trafficLightHand);
    field("IaCars", IaCars);
    field("maxVehiclesWithPlayer", maxVehiclesWithPlayer);
    field("around", around);
}

void TrafficSystem::Start() {
    // The camera stands in as the player until OnCarSpawn puts the real car in its place.
    if (!player) player = engine::Handle<engine::Object>(MainCamera(GetWorld()));
    _trafficCars.clear();
    LoadCars(trafficLightHand);
    spawnConnection_ = Tovr::GameController::onMyCarSpawn.Subscribe(
        *this, [this](Tovr::CarController& car) { OnCarSpawn(car); });
}

void TrafficSystem::OnDestroy() {
    // The event is static and can outlive this object, whose address the callback holds.
    Tovr::GameController::onMyCarSpawn.Unsubscribe(spawnConnection_);
}

void TrafficSystem::LoadCars(int hand) {
    if (maxVehiclesWithPlayer == 0) {
        engine::LogError("You need to set the maximum number of vehicles in the Traffic System");
        return;
    }
    engine::World& world = GetWorld();
    FindRoads();
    // Roads without children are destroyed at once and the list is gathered again, because roads_
    // holds plain pointers and would keep the dead ones.
    for (KVZWaypointsContainer* road : roads_)
        if (road->GetObject().Children().empty()) world.DestroyImmediate(&road->GetObject());
    FindRoads();
    // Serves a player car that exists already; OnCarSpawn does the same for one that comes later.
    if (Tovr::GameController* game = Tovr::GameController::Instance())
        if (Tovr::CarController* car = game->PlayerCar1())
            if (auto* resetter = dynamic_cast<CommonResetter*>(car->GetResetter())) {
                std::vector<engine::Object*> containers;
                for (KVZWaypointsContainer* road : roads_)
                    containers.push_back(&road->GetObject());
                resetter->SetContainers(containers);
            }
    ::UpdateAllWayPoints(roads_, wpData);
    if (!player) {
        if (engine::Object* camera = MainCamera(world))
            player = engine::Handle<engine::Object>(camera);
        else
            engine::LogError(
                "You have not set the player in the Traffic System Inspector.\nUnable to set "
                "Player automatically because no object found with tag MainCamera");
    }
    engine::Object* container = world.FindByName("CarContainer");
    if (!container) container = world.CreateObject("CarContainer");
    container_ = engine::Handle<engine::Object>(container);
    // Objects already in the container count as vehicles, and with any of them there the first
    // LoadCars2 pass places nothing.
    nVehicles = int(container->Children().size());
    // Stored before MakeSpawnPoints runs, which reads it to choose the side of a single one-way
    // road.
    trafficLightHand = hand;
    ::DeffineDirection(world, roads_, wpData, hand);
    MakeSpawnPoints();
    // With no player there is nothing to fill round, so one pass serves the whole city and no
    // timer is started.
    if (!player) {
        LoadCars2();
        return;
    }
    InvokeRepeating("LoadCars2", 0.0f, kFillInterval, [this] { LoadCars2(); });
}

void TrafficSystem::MakeSpawnPoints() {
    wpDataSpawn.clear();
    for (KVZWaypointsContainer* road : roads_) {
        if (road->bloked || road->WaypointCount() < 2) continue;
        for (int side = 0; side < 2; ++side) {
            // A single one-way road gets points on one side only: side 1 when the hand is 0, side
            // 0 otherwise.
            if (road->IsOneWaySingle() && side != (trafficLightHand != 0 ? 0 : 1)) continue;
            // GetTotalNodes() is used as the last node index, hence the inclusive bound. Nodes 30
            // m apart give a point 15 m past the nearer one; a gap of exactly 20 m gives none.
            for (int i = 1; i <= road->GetTotalNodes(); ++i) {
                float gap = glm::length(road->Node(side, i) - road->Node(side, i - 1));
                if (gap > kSpawnGap) PlaceSpawnPoint(road, side, i - 1, gap * 0.5f);
            }
        }
    }
}

// The node must have a follower, since LoadCars2 and SpawnAt both use node + 1.
void TrafficSystem::PlaceSpawnPoint(KVZWaypointsContainer* road, int side, int node, float locate) {
    wpDataSpawn.emplace_back(road, locate, side, node);
}

void TrafficSystem::LoadCars2() {
    const bool withPlayer = bool(player);
    if (_firstTime && nVehicles > 0) {
        _firstTime = false;
        return;
    }
    if (!_firstTime && !withPlayer) return;
    // Past the return above, a later pass has a player, so this catches cars placed while there
    // was none and gives them the player and their removal check.
    if (!_firstTime && withPlayer != _player) {
        for (TrafficCar* car : _trafficCars)
            AttachToPlayer(*car);
    }
    _player = withPlayer;
    // The limit holds only with a player; without one, a car is tried at every point.
    if (withPlayer && nVehicles >= maxVehiclesWithPlayer) return;
    if (IaCars.empty() || wpDataSpawn.empty()) return;
    // The limit can end the walk early, which favours the points met first, so the end to start
    // from is drawn anew in each pass.
    const bool backwards = engine::Random::Range(1, 20) < 10;
    const size_t n = wpDataSpawn.size();
    for (size_t k = 0; k < n; ++k) {
        if (withPlayer && nVehicles >= maxVehiclesWithPlayer) break;
        const WpDataSpawn& point = wpDataSpawn[backwards ? n - 1 - k : k];
        if (withPlayer) {
            glm::vec3 from = player->transform.Position();
            float distance = glm::length(point.Position - from);
            // With the default 200 m, a point 150 m away is used on a top-up when it is out of
            // sight, while one 60 m away is used only in the initial fill.
            if (distance > around) continue;
            if (!_firstTime) {
                if (distance < kNearZone) continue;
                if (InTheFieldOfVision(from, point.Position)) continue;
            }
        }
        if (!_firstTime) {
            // The lane must be free from the next node back to the point.
            glm::vec3 next = point.WayScript->Node(point.Side, point.Node + 1) + glm::vec3(0, 1, 0);
            glm::vec3 node = point.WayScript->Node(point.Side, point.Node) + glm::vec3(0, 1, 0);
            engine::RaycastHit hit;
            glm::vec3 d = node - next;
            // The ray runs 1 m above the nodes, and a hit on any layer, cars included, rules the
            // point out for this pass.
            if (glm::length(d) > 1e-3f &&
                engine::Physics::Raycast(next, glm::normalize(d), glm::length(d), hit,
                                         engine::Physics::kAllLayers, false))
                continue;
        }
        SpawnAt(point, withPlayer);
    }
    // With no car placed, _firstTime stays true, so the next pass is again an initial fill without
    // the near zone, sight and free lane tests.
    if (nVehicles == 0) {
        if (roads_.empty())
            engine::LogError("Need to generate the city again to use the updated traffic system");
        return;
    }
    _firstTime = false;
}

bool TrafficSystem::SpawnAt(const WpDataSpawn& point, bool withPlayer) {
    // The size is passed as the upper bound, so Range has to exclude it for the index to stay
    // valid.
    const std::string& model = IaCars[size_t(engine::Random::Range(0, int(IaCars.size())))];
    engine::Object* object = GameObjectPool::GetObjectFromPool(
        model, point.Position + glm::vec3(0, kSpawnLift, 0), point.Rotation);
    if (!object) return false;
    TrafficCar* car = object->GetComponent<TrafficCar>();
    if (!car) {
        engine::LogError("[TrafficSystem::LoadCars2] {} has no TrafficCar", model);
        GameObjectPool::PushBackGameObject(object);
        return false;
    }
    if (container_) object->SetParent(container_.Get());
    // A pooled car can still carry the motion of its last use, so its body is set to the new pose
    // and brought to rest.
    if (auto* body = object->GetComponent<engine::Rigidbody>()) {
        body->SetPose(point.Position + glm::vec3(0, kSpawnLift, 0), point.Rotation);
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
    }
    // An object from the pool may still be listed from before; the search keeps each car in the
    // list once.
    if (std::find(_trafficCars.begin(), _trafficCars.end(), car) == _trafficCars.end())
        _trafficCars.push_back(car);
    KVZWaypointsContainer* road = point.WayScript;
    int side = point.Side;
    if (road->oneway && road->doubleLine && trafficLightHand != 0) side = 1 - side;
    car->sideAtual = side;
    car->atualWay = engine::Handle<engine::Object>(&road->GetObject());
    car->atualWayScript = road;
    // The car stands between the point's node and the following one, so it heads for the latter: a
    // point at node 3 gives 4.
    car->currentNode = point.Node + 1;
    car->status = TrafficCar::StatusCar::transitingNormally;
    // The delayed call holds a handle rather than the pointer, so a car gone by then is skipped.
    engine::Handle<TrafficCar> handle(car);
    CoroutineContainer::DelayAction(kInitDelay, [handle] {
        if (handle) handle->Init();
    });
    if (withPlayer) AttachToPlayer(*car);
    nVehicles += 1;
    return true;
}

// The player and the distance are set before the removal check is started, so it finds them from
// its first run. The distance is the same radius that limits spawning.
void TrafficSystem::AttachToPlayer(TrafficCar& car) {
    car.player = player;
    car.distanceToSelfDestroy = around;
    car.tSystem = engine::Handle<TrafficSystem>(this);
    car.ActivateSelfDestructWhenAwayFromThePlayer();
}

void TrafficSystem::OnCarSpawn(Tovr::CarController& car) {
    if (auto* resetter = dynamic_cast<CommonResetter*>(car.GetResetter())) {
        std::vector<engine::Object*> containers;
        for (KVZWaypointsContainer* road : roads_)
            containers.push_back(&road->GetObject());
        resetter->SetContainers(containers);
    }
    // LoadCars2 reads the player on each pass, so the next one fills round this car; cars already
    // driving are told here.
    player = engine::Handle<engine::Object>(&car.GetObject());
    for (TrafficCar* traffic : _trafficCars)
        traffic->player = player;
}

// Erasing keeps the order of the remaining cars, which Cars() promises.
void TrafficSystem::RemoveCar(TrafficCar& car) {
    std::erase(_trafficCars, &car);
}

// One clear line is enough to count as seen: a 2 m wall on level ground stops the ray at 1 m but
// not the one at 4 m.
bool TrafficSystem::InTheFieldOfVision(const glm::vec3& source, const glm::vec3& target) {
    const glm::vec3 high(0, kHighSight, 0), low(0, kLowSight, 0);
    return Clear(source + high, target + high) || Clear(source + low, target + low);
}

void TrafficSystem::FindRoads() {
    roads_ = GetWorld().FindObjectsOfType<KVZWaypointsContainer>();
}

void TrafficSystem::GetWpData() {
    FillWpData(roads_, *wpData);
}

void TrafficSystem::UpdateAllWayPoints() {
    ::UpdateAllWayPoints(roads_, wpData);
}

void TrafficSystem::DeffineDirection(int hand) {
    trafficLightHand = hand;
    ::DeffineDirection(GetWorld(), roads_, wpData, hand);
}
