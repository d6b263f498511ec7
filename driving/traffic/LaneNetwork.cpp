/*
 * Builds the table of lane starts, has the roads link themselves by it, and applies the traffic
 * hand. FillTable flattens the roads into parallel arrays, which the roads then share through one
 * WpData pointer. The rebuild goes over the roads in separate passes, because the table must hold
 * all the lane starts before the first road is linked. DeffineDirection ends in that rebuild on
 * both of its paths.
 */
#include "driving/traffic/LaneNetwork.h"

#include "driving/traffic/KVZWaypointsContainer.h"
#include "driving/traffic/TFShiftHand2.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

void FillTable(const std::vector<KVZWaypointsContainer*>& roads, WpData& data) {
    data.Clear();
    for (KVZWaypointsContainer* road : roads) {
        const bool usable = road->WaypointCount() > 1;
        for (int side = 0; side < 2; ++side) {
            // Road r has its entries at 2r and 2r + 1, so an unusable lane stays in as inactive;
            // dropping it would shift every later entry. A single one-way road with three
            // waypoints gives side 0 inactive and side 1 active.
            bool active = usable && !(side == 0 && road->IsOneWaySingle());
            data.tsActive.push_back(active);
            data.tf01.push_back(usable ? road->Node(side, 0, 0.0f) : glm::vec3(0.0f));
            data.tsParent.push_back(road);
            data.tsOneway.push_back(road->oneway);
            data.tsOnewayDoubleLine.push_back(road->oneway && road->doubleLine);
            data.tsSide.push_back(side);
        }
    }
}

void Named(engine::Object& object, std::string_view name, std::vector<engine::Object*>& out) {
    if (object.name == name) out.push_back(&object);
    for (engine::Object* child : object.Children())
        Named(*child, name, out);
}

std::vector<engine::Object*> AllNamed(engine::World& world, std::string_view name) {
    std::vector<engine::Object*> out;
    for (engine::Object* root : world.RootObjects())
        Named(*root, name, out);
    return out;
}

}  // namespace

void FillWpData(const std::vector<KVZWaypointsContainer*>& roads, WpData& data) {
    FillTable(roads, data);
}

void UpdateAllWayPoints(const std::vector<KVZWaypointsContainer*>& roads,
                        const std::shared_ptr<WpData>& data) {
    for (KVZWaypointsContainer* road : roads) {
        road->ResetWay();
        road->GetWaypoints();
    }
    FillTable(roads, *data);
    // Handing over the table also marks a road for the two linking passes below, which test
    // wpData.
    for (KVZWaypointsContainer* road : roads)
        if (road->GetObject().Children().size() > 1) road->wpData = data;
    for (KVZWaypointsContainer* road : roads)
        if (road->wpData) road->NextWaysCloseOnly();
    for (KVZWaypointsContainer* road : roads)
        if (road->wpData) road->NextWays();
}

void DeffineDirection(engine::World& world, const std::vector<KVZWaypointsContainer*>& roads,
                      const std::shared_ptr<WpData>& data, int hand) {
    std::vector<TFShiftHand2*> shifts = world.FindObjectsOfType<TFShiftHand2>(true);
    // A light of this name without any shift component stops the hand being applied; the lanes are
    // still rebuilt.
    if (shifts.empty() && world.FindByName("Traffic-Light-T")) {
        engine::LogWarning(
            "It is not compatible with the previous traffic system.\nTo use the new system you "
            "need to generate the city again");
        UpdateAllWayPoints(roads, data);
        return;
    }
    for (TFShiftHand2* shift : shifts)
        if (shift->rightHandObjects) shift->rightHandObjects->SetActive(hand == 0);
    for (KVZWaypointsContainer* road : roads)
        road->InvertNodesDirection(hand);
    for (engine::Object* mark : AllNamed(world, "Road-Mark"))
        if (engine::Object* child = mark->Find("RoadMark")) child->SetActive(hand == 0);
    for (engine::Object* mark : AllNamed(world, "Road-Mark-Rev"))
        if (engine::Object* child = mark->Find("RoadMarkRev")) child->SetActive(hand != 0);
    UpdateAllWayPoints(roads, data);
}
