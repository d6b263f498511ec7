#pragma once
// One road of the city's lane network. Its child objects are the waypoints
// of its centre line; the two lanes (side 0 and side 1) are offset from that
// line by `width` on the side the traffic keeps to. Linking (done by the
// traffic system's network rebuild) fills, for the end of each lane, the
// lanes a car may drive on next; cars book the entry node of a lane before
// they drive into it, so that crossing traffic waits.

#include <memory>
#include <vector>

#include "driving/traffic/WpData.h"

class TrafficCar;
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class KVZWaypointsContainer : public engine::Component {
public:
    bool oneway = false;
    bool doubleLine = false;
    float width = 2.0f;  // lane offset from the centre line, metres
    std::vector<engine::Handle<KVZWaypointsContainer>> doNotConnectTo;
    float limitNodeDistance = 30.0f;  // reach of intersection links, metres
    float widthToUse = 2.0f;
    std::vector<engine::Handle<engine::Object>> waypoints;
    std::vector<KVZWaypointsContainer*> nextWay0, nextWay1;
    std::vector<int> nextWaySide0, nextWaySide1;
    int rightHand = 0;  // 0 right-hand traffic, other left-hand
    bool bloked = false;
    engine::Handle<engine::Object> nodeZeroCar0, nodeZeroCar1;
    engine::Handle<engine::Object> nodeZeroWay0, nodeZeroWay1;
    // A car that has waited long at a crossing claims the entries it needs:
    // while its claim stands, no car that has not yet been let in books them,
    // so the crossing empties for it.
    engine::Handle<engine::Object> nodeZeroClaim0, nodeZeroClaim1;
    KVZWaypointsContainer* directConnectSide[2] = {nullptr, nullptr};
    glm::vec3 nodeBegin{0.0f}, nodeEnd{0.0f};
    std::shared_ptr<WpData> wpData;
    glm::vec3 oldPosition{0.0f};
    float _timer = 0.0f;
    bool showGizmos = false;

    void Fields(engine::FieldList& field) override;

    static constexpr float kDirectLink = 3.0f;  // metres: ends this close are joined end to end

    glm::vec3 Node(int side, int idx, float nodeSteerCarefully = 0.0f) const;
    glm::vec3 AvanceNode(int side, int idx, float mts) const;
    glm::quat NodeRotation(int side, int idx) const;
    void GetWaypoints();
    void WaypointsSetAngle();
    void ResetWay();
    void NextWaysCloseOnly();
    void NextWays();
    bool TestDoNotConnectTo(const KVZWaypointsContainer* road) const;
    void InvertNodesDirection(int hand);
    int GetTotalNodes() const { return int(waypoints.size()) - 1; }
    int WaypointCount() const { return int(waypoints.size()); }

    engine::Object* GetNodeZeroCar(int side) const;
    engine::Object* GetNodeZeroWay(int side) const;
    bool SetNodeZero(int side, engine::Object* nodeWay, engine::Object* nodeCar, bool force);
    bool UnSetNodeZero(int side, engine::Object* carTransform, bool force);
    /// The previous road of the car that holds the booking of that side.
    engine::Object* GetNodeZeroOldWay(int side) const;
    /// The entry booking rule: whether `car` may drive into node 0 of its lane.
    bool BookNodeZero(TrafficCar& car);
    /// Claims the entry of that side for `car` unless a car that goes before it claims it.
    void ClaimNodeZero(int side, TrafficCar& car);
    /// Whether another car's standing claim keeps `nodeCar` from booking that side.
    bool ClaimedAgainst(int side, const engine::Object* nodeCar) const;

    static float GetAngulo180(const engine::Transform& origin, const glm::vec3& target);

    std::vector<KVZWaypointsContainer*>& NextWays(int end) {
        return end == 0 ? nextWay0 : nextWay1;
    }
    std::vector<int>& NextSides(int end) { return end == 0 ? nextWaySide0 : nextWaySide1; }
    const std::vector<KVZWaypointsContainer*>& NextWays(int end) const {
        return end == 0 ? nextWay0 : nextWay1;
    }
    const std::vector<int>& NextSides(int end) const {
        return end == 0 ? nextWaySide0 : nextWaySide1;
    }
    bool IsOneWaySingle() const { return oneway && !doubleLine; }

private:
    glm::vec3 WaypointPosition(int k) const;
    glm::vec3 WaypointForward(int k) const;
    glm::vec3 WaypointRight(int k) const;
    void LinkDirect(int end);
    void LinkCrossing(int end);
};
