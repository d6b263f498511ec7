#pragma once
// The city's traffic: builds the lane network from every road of the scene,
// finds spawn points along the lanes, and keeps the streets round the player
// busy with pooled traffic cars: up to `maxVehiclesWithPlayer` within
// `around` metres, topped up every 5 s from points the player cannot see.
// Made from "Traffic/TrafficSystem" when the game mode asks for traffic.

#include <memory>
#include <string>
#include <vector>

#include "driving/traffic/WpData.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/patterns/Singleton.h"

class KVZWaypointsContainer;
class TrafficCar;

namespace Tovr {
class CarController;
}

class TrafficSystem : public Tovr::Singleton<TrafficSystem> {
public:
    /// One spawn point on a lane.
    struct WpDataSpawn {
        WpDataSpawn(KVZWaypointsContainer* road, float locateZ, int side, int node);
        KVZWaypointsContainer* WayScript;
        glm::vec3 Position;
        glm::quat Rotation;
        float LocateZ;
        int Side;
        int Node;
    };

    engine::Handle<engine::Object> player;
    int trafficLightHand = 0;         // 0 right-hand traffic, other left-hand
    std::vector<std::string> IaCars;  // resource paths of the car templates
    int nVehicles = 0;
    int maxVehiclesWithPlayer = 100;
    float around = 200.0f;  // metres

    void Fields(engine::FieldList& field) override;

    static constexpr float kFillInterval = 5.0f;  // seconds between filling passes
    static constexpr float kNearZone = 80.0f;     // metres round the player kept free of new cars

    void LoadCars(int hand);
    void LoadCars2();
    void OnCarSpawn(Tovr::CarController& car);
    void RemoveCar(TrafficCar& car);
    static bool InTheFieldOfVision(const glm::vec3& source, const glm::vec3& target);
    void PlaceSpawnPoint(KVZWaypointsContainer* road, int side, int node, float locate);
    void Pause(const glm::vec3&) {}

    // The lane network.
    void GetWpData();
    void UpdateAllWayPoints();
    void DeffineDirection(int hand_Right);
    /// Gathers the roads of the scene (every KVZWaypointsContainer) as the traffic does.
    void FindRoads();

    const std::vector<KVZWaypointsContainer*>& Roads() const { return roads_; }
    const std::vector<WpDataSpawn>& SpawnPoints() const { return wpDataSpawn; }
    /// The live cars, in the order they joined, so that a run repeats itself.
    const std::vector<TrafficCar*>& Cars() const { return _trafficCars; }
    std::shared_ptr<WpData> wpData = std::make_shared<WpData>();

private:
    void Start() override;
    void OnDestroy() override;
    void MakeSpawnPoints();
    bool SpawnAt(const WpDataSpawn& point, bool withPlayer);
    void AttachToPlayer(TrafficCar& car);

    std::vector<KVZWaypointsContainer*> roads_;
    std::vector<TrafficCar*> _trafficCars;
    bool _firstTime = true;
    std::vector<WpDataSpawn> wpDataSpawn;
    bool _player = false;
    engine::Handle<engine::Object> container_;
    engine::Connection spawnConnection_;
};
