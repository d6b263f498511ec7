/*
 * Turns a road's waypoints into lane positions, joins the ends of its lanes to the starts of
 * others, and holds the booking of each lane's entry node. Node indices count in the direction of
 * travel, so index 0 is where a lane is entered and GetTotalNodes() where it ends. Linking goes in
 * passes over the whole network: ResetWay on the roads first, then NextWaysCloseOnly, then
 * NextWays, because the later passes read joins that the earlier ones left on other roads. Lane
 * offsets come from widthToUse, whose sign puts the lanes on the side for right-hand or left-hand
 * traffic.
 */
#include "driving/traffic/KVZWaypointsContainer.h"

#include <cmath>

#include "engine/core/Transform.h"

void KVZWaypointsContainer::Fields(engine::FieldList& field) {
    field("oneway", oneway);
    field("doubleLine", doubleLine);
    field("width", width);
    field("doNotConnectTo", doNotConnectTo);
    field("limitNodeDistance", limitNodeDistance);
    field("rightHand", rightHand);
    field("showGizmos", showGizmos);
}

// `k` must be a valid index, as only a dead handle is caught here; the callers clamp it first.
glm::vec3 KVZWaypointsContainer::WaypointPosition(int k) const {
    const engine::Object* w = waypoints[size_t(k)].Get();
    return w ? w->transform.Position() : glm::vec3(0.0f);
}

glm::vec3 KVZWaypointsContainer::WaypointForward(int k) const {
    const engine::Object* w = waypoints[size_t(k)].Get();
    return w ? w->transform.Forward() : glm::vec3(0, 0, 1);
}

glm::vec3 KVZWaypointsContainer::WaypointRight(int k) const {
    const engine::Object* w = waypoints[size_t(k)].Get();
    return w ? w->transform.Right() : glm::vec3(1, 0, 0);
}

glm::vec3 KVZWaypointsContainer::Node(int side, int idx, float c) const {
    const int n = WaypointCount();
    if (n == 0) return glm::vec3(0.0f);
    const float w = widthToUse;
    if (!oneway) {
        // Side 1 follows the waypoint order and side 0 runs against it: with 5 waypoints, index 0
        // is waypoint 0 on side 1 and waypoint 4 on side 0.
        int k = side == 1 ? idx : n - 1 - idx;
        k = std::clamp(k, 0, n - 1);
        glm::vec3 p = WaypointPosition(k), r = WaypointRight(k);
        // Only the entry node moves: it is set `c` metres back, before the start of the lane as
        // seen by a car driving in.
        if (idx == 0 && c > 0) {
            glm::vec3 f = WaypointForward(k);
            return side == 1 ? p - f * c + r * w : p + f * c - r * w;
        }
        return side == 1 ? p + r * w : p - r * w;
    }
    // Both lanes of a one-way road run the same way, so the hand of the traffic picks the
    // direction here, not the side.
    int k = std::clamp(rightHand == 0 ? idx : n - 1 - idx, 0, n - 1);
    glm::vec3 p = WaypointPosition(k);
    if (!doubleLine) return p;
    glm::vec3 r = WaypointRight(k);
    return side == 1 ? p + r * w : p - r * w;
}

// The point `mts` metres further along the direction of travel from node `idx`, shifted onto the
// lane.
glm::vec3 KVZWaypointsContainer::AvanceNode(int side, int idx, float mts) const {
    const int n = WaypointCount();
    if (n == 0) return glm::vec3(0.0f);
    float w = widthToUse;
    if (doubleLine && side == 0) w = -w;
    bool forward = oneway ? rightHand == 0 : side == 1;
    int k = std::clamp(forward ? idx : n - 1 - idx, 0, n - 1);
    glm::vec3 p = WaypointPosition(k), f = WaypointForward(k), r = WaypointRight(k);
    return forward ? p + f * mts + r * w : p - f * mts - r * w;
}

glm::quat KVZWaypointsContainer::NodeRotation(int side, int idx) const {
    const int n = WaypointCount();
    if (n < 2) return glm::quat(1, 0, 0, 0);
    bool forward = oneway ? rightHand == 0 : side == 1;
    glm::vec3 from, to;
    if (forward) {
        // A node faces along the piece of road that leaves it. The last node has none, so the
        // clamp gives it the piece that arrives: with 4 waypoints, index 3 uses 2 to 3 going
        // forward and 1 to 0 going back.
        int k = std::clamp(idx, 0, n - 2);
        from = WaypointPosition(k), to = WaypointPosition(k + 1);
    } else {
        int k = std::clamp(n - 1 - idx, 1, n - 1);
        from = WaypointPosition(k), to = WaypointPosition(k - 1);
    }
    glm::vec3 d = to - from;
    // Two waypoints on one spot give no direction, and normalising a zero vector would yield NaN.
    if (glm::dot(d, d) < 1e-12f) return glm::quat(1, 0, 0, 0);
    return engine::LookRotation(glm::normalize(d));
}

namespace {
// Depth first, each object before its own children, so the order in the hierarchy becomes the
// order along the road.
void Descendants(engine::Object& object, std::vector<engine::Handle<engine::Object>>& out) {
    for (engine::Object* child : object.Children()) {
        out.emplace_back(child);
        Descendants(*child, out);
    }
}
}  // namespace

void KVZWaypointsContainer::GetWaypoints() {
    waypoints.clear();
    Descendants(GetObject(), waypoints);
    WaypointsSetAngle();
}

void KVZWaypointsContainer::WaypointsSetAngle() {
    const int n = WaypointCount();
    if (n < 2) return;
    for (int i = 0; i < n; ++i) {
        // Each waypoint faces from its previous to its next neighbour, and the ends use the one
        // they have. At a right-angled corner between equal pieces that is 45 degrees, so the
        // sideways lane offset falls on the corner's bisector.
        glm::vec3 from = WaypointPosition(std::max(0, i - 1));
        glm::vec3 to = WaypointPosition(std::min(n - 1, i + 1));
        glm::vec3 d = to - from;
        if (glm::dot(d, d) < 1e-12f) continue;
        waypoints[size_t(i)]->transform.SetRotation(engine::LookRotation(glm::normalize(d)));
    }
}

void KVZWaypointsContainer::ResetWay() {
    nextWay0.clear();
    nextWay1.clear();
    nextWaySide0.clear();
    nextWaySide1.clear();
    // LinkDirect also writes into the road it joins, so resetting a road after linking has begun
    // would wipe a join made by another.
    directConnectSide[0] = directConnectSide[1] = nullptr;
    width = std::abs(width);
}

bool KVZWaypointsContainer::TestDoNotConnectTo(const KVZWaypointsContainer* road) const {
    for (const auto& other : doNotConnectTo)
        if (other.Get() == road) return true;
    return false;
}

void KVZWaypointsContainer::InvertNodesDirection(int hand) {
    rightHand = hand;
    // A negative offset mirrors the two lanes across the centre line.
    widthToUse = hand == 0 ? std::abs(width) : -std::abs(width);
}

void KVZWaypointsContainer::LinkDirect(int end) {
    if (directConnectSide[end] || !wpData) return;
    // `end` names the lane by its side; this is the last node of that lane, compared below with
    // the lane starts in the table.
    const glm::vec3 p = Node(end, GetTotalNodes(), 0.0f);
    const WpData& table = *wpData;
    for (size_t j = 0; j < table.Size(); ++j) {
        if (!table.tsActive[j]) continue;
        KVZWaypointsContainer* other = table.tsParent[j];
        if (!other || other == this) continue;
        if (glm::length(table.tf01[j] - p) >= kDirectLink) continue;
        if (TestDoNotConnectTo(other) || other->TestDoNotConnectTo(this)) continue;
        // Only roads of the same kind are joined end to end; a two-way road meeting a one-way road
        // is not.
        if (oneway != table.tsOneway[j] || doubleLine != table.tsOnewayDoubleLine[j]) continue;
        // The first match wins and becomes the lane's sole successor.
        NextWays(end) = {other};
        NextSides(end) = {table.tsSide[j]};
        directConnectSide[end] = other;
        // On a one-way road slot 0 also marks that its start is already fed, which LinkCrossing
        // tests.
        if (oneway) other->directConnectSide[0] = this;
        return;
    }
}

void KVZWaypointsContainer::NextWaysCloseOnly() {
    LinkDirect(1);
    if (!oneway || doubleLine) LinkDirect(0);
}

void KVZWaypointsContainer::LinkCrossing(int end) {
    if (directConnectSide[end] || !wpData) return;
    const glm::vec3 p = Node(end, GetTotalNodes(), 0.0f);
    const WpData& table = *wpData;
    std::vector<KVZWaypointsContainer*> roads;
    std::vector<int> sides;
    for (size_t j = 0; j < table.Size(); ++j) {
        if (!table.tsActive[j]) continue;
        KVZWaypointsContainer* other = table.tsParent[j];
        if (!other) continue;
        const glm::vec3 start = table.tf01[j];
        const float d = glm::length(start - p);
        // Starts nearer than 3 m are left to the direct links; with the default limit, those from
        // 3 m up to 30 m count as a crossing.
        if (d < kDirectLink || d >= limitNodeDistance) continue;
        const int side = table.tsSide[j];
        // A single-lane one-way road is entered as side 1 only.
        if (other->IsOneWaySingle() && side == 0) continue;
        // A one-way road fed end to end takes no crossing traffic. (For a two-way
        // road this only says its far end is joined; its lanes may still be entered.)
        if (other->oneway && other->directConnectSide[0]) continue;
        if (TestDoNotConnectTo(other) || other->TestDoNotConnectTo(this)) continue;
        // The end where that lane starts: waypoint n-1 (end 1) for side 0, waypoint 0 for side 1.
        if (!other->oneway && other->directConnectSide[side == 0 ? 1 : 0]) continue;
        if (other == this) continue;
        // The other road's opposite lane starts at its far end. Only the nearer start is kept: on
        // a short road with starts at 10 m and 25 m, the one at 25 m is dropped.
        if (!other->oneway && glm::length(other->Node(1 - side, 0, 0.0f) - p) <= d) continue;
        // The same test from this road's side: if its other lane ends at least as near to that
        // start, the link is left to that lane.
        if (!oneway && glm::length(Node(1 - end, GetTotalNodes(), 0.0f) - start) <= d) continue;
        roads.push_back(other);
        sides.push_back(side);
    }
    // The two lists run in parallel: entry i of one is the road, entry i of the other the side to
    // enter it on.
    NextWays(end) = std::move(roads);
    NextSides(end) = std::move(sides);
}

void KVZWaypointsContainer::NextWays() {
    LinkCrossing(1);
    if (!IsOneWaySingle()) LinkCrossing(0);
    // With a width of 2 this gives 2 for right-hand traffic, -2 for left-hand, and 0 for a single
    // lane, which runs on the centre line.
    widthToUse = IsOneWaySingle() ? 0.0f : rightHand == 0 ? std::abs(width) : -std::abs(width);
    // A two-way road is blocked when either lane leads nowhere. A one-way road needs both lists
    // empty; for a single lane list 0 is never filled, so list 1 decides.
    if (!oneway)
        bloked = nextWay0.empty() || nextWay1.empty();
    else
        bloked = nextWay0.empty() && nextWay1.empty();
}

engine::Object* KVZWaypointsContainer::GetNodeZeroCar(int side) const {
    return (side == 0 ? nodeZeroCar0 : nodeZeroCar1).Get();
}

engine::Object* KVZWaypointsContainer::GetNodeZeroWay(int side) const {
    return (side == 0 ? nodeZeroWay0 : nodeZeroWay1).Get();
}

bool KVZWaypointsContainer::SetNodeZero(int side, engine::Object* nodeWay, engine::Object* nodeCar,
                                        bool force) {
    auto& car = side == 0 ? nodeZeroCar0 : nodeZeroCar1;
    auto& way = side == 0 ? nodeZeroWay0 : nodeZeroWay1;
    // A claim goes before `force` too: nothing is booked against it, but a car that already holds
    // the entry keeps it.
    if (ClaimedAgainst(side, nodeCar)) return car.Get() == nodeCar;
    if (!car || force) {
        car = engine::Handle<engine::Object>(nodeCar);
        way = engine::Handle<engine::Object>(nodeWay);
    }
    // Tells whether `nodeCar` holds the entry now, so a holder asking again gets true.
    return car.Get() == nodeCar;
}

bool KVZWaypointsContainer::UnSetNodeZero(int side, engine::Object* carTransform, bool force) {
    auto& car = side == 0 ? nodeZeroCar0 : nodeZeroCar1;
    auto& way = side == 0 ? nodeZeroWay0 : nodeZeroWay1;
    // A car that is not the holder changes nothing unless forced; the result tells whether the
    // entry is free.
    if (car.Get() == carTransform || force) {
        car = {};
        way = {};
    }
    return !car;
}

float KVZWaypointsContainer::GetAngulo180(const engine::Transform& origin,
                                          const glm::vec3& target) {
    glm::vec3 f = origin.Forward();
    glm::vec3 d = target - origin.Position();
    float lf = glm::length(f), ld = glm::length(d);
    // With no usable direction the target counts as straight ahead.
    if (lf < 1e-15f || ld < 1e-15f) return 0.0f;
    // Rounding can push the cosine just past 1, where acos returns NaN. The angle runs from 0 to
    // 180 degrees and does not tell left from right.
    float c = std::clamp(glm::dot(f, d) / (lf * ld), -1.0f, 1.0f);
    return std::acos(c) * 57.2957795f;
}
