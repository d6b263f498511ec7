// After a step: which pairs of bodies touch or overlap, compared with the
// step before, handed out as enter, stay and exit reports in the order of
// the bodies' indices, so that the same run reports the same way.

#include <btBulletDynamicsCommon.h>

#include "engine/physics/WorldData.h"

#include <algorithm>

namespace engine::physics {

namespace {

constexpr float kTouchDistance = 0.005f;  // metres: points this far apart still touch

// Only a compound's child index is used; a lone shape, or an index outside the collider list such
// as -1, gives collider 0.
int ColliderIndex(const BodySlot& slot, int index) {
    return slot.compound && index >= 0 && index < int(slot.colliders.size()) ? index : 0;
}

// Fills the scratch lists with one record per touching manifold, sorted by pair, each record
// naming its slice of s.points by first and count. ReportContacts depends on that sorting to merge
// and compare.
void Collect(WorldData& data, ReportScratch& s) {
    s.manifolds.clear();
    s.points.clear();
    btDispatcher& dispatcher = *data.world->getDispatcher();
    const int count = dispatcher.getNumManifolds();
    for (int m = 0; m < count; ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        const int i0 = manifold.getBody0()->getUserIndex(),
                  i1 = manifold.getBody1()->getUserIndex();
        // A negative user index belongs to an object with no slot in data.bodies, so it must be
        // rejected before it is used as an array index.
        if (i0 < 0 || i1 < 0 || i0 == i1) continue;
        const BodySlot& s0 = data.bodies[i0];
        const BodySlot& s1 = data.bodies[i1];
        if (!s0.alive || !s1.alive) continue;
        // The lower index becomes body a whichever way round Bullet stores the pair. With i0 = 7
        // and i1 = 3 the pair is {3, 7}, the normal is negated and the colliders swap, so the
        // normal points from b to a in every report.
        const bool flip = i0 > i1;
        ManifoldRecord record;
        record.pair = {uint32_t(flip ? i1 : i0), uint32_t(flip ? i0 : i1),
                       s0.trigger || s1.trigger};
        record.first = uint32_t(s.points.size());
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& mp = manifold.getContactPoint(p);
            if (mp.getDistance() > kTouchDistance) continue;
            ++record.count;
            // A trigger needs only the fact of overlap: count becomes 1 and no point is stored, so
            // count and the stored points differ for these records.
            if (record.pair.trigger) break;
            // Bullet's normal points from body 1 to body 0.
            const glm::vec3 normal = FromBt(mp.m_normalWorldOnB) * (flip ? -1.0f : 1.0f);
            ContactPoint point;
            point.point =
                (FromBt(mp.getPositionWorldOnA()) + FromBt(mp.getPositionWorldOnB())) * 0.5f;
            point.normal = normal;
            point.separation = mp.getDistance();
            point.impulse = mp.getAppliedImpulse();
            const int c0 = ColliderIndex(s0, mp.m_index0), c1 = ColliderIndex(s1, mp.m_index1);
            point.colliderA = flip ? c1 : c0;
            point.colliderB = flip ? c0 : c1;
            record.impulse += normal * point.impulse;
            s.points.push_back(point);
        }
        if (record.count > 0) s.manifolds.push_back(record);
    }
    // One pair can own several manifolds; a stable sort puts them side by side and leaves them in
    // the dispatcher's order.
    std::stable_sort(s.manifolds.begin(), s.manifolds.end(),
                     [](const ManifoldRecord& a, const ManifoldRecord& b) {
                         return a.pair.Key() < b.pair.Key();
                     });
}

// Velocity of the body's material at a world point: linear part plus spin crossed with the arm
// from the centre of mass. With no linear motion, spin (0, 0, 2) and arm (3, 0, 0) it gives (0, 6,
// 0).
glm::vec3 PointVelocity(const BodySlot& slot, glm::vec3 point) {
    if (slot.type == BodyType::Static) return glm::vec3(0.0f);
    return slot.preLinear + glm::cross(slot.preAngular, point - slot.preCom.position);
}

// Delivers one report, to the trigger or the contact handler. Both bodies are looked up again for
// each report, because a handler called earlier in the same pass may have destroyed one.
void Send(WorldData& data, ContactPhase phase, const PairKey& pair,
          std::span<const ContactPoint> points, glm::vec3 impulse) {
    const BodyId a = data.IdOf(pair.a), b = data.IdOf(pair.b);
    const BodySlot* sa = data.Find(a);
    const BodySlot* sb = data.Find(b);
    if (!sa || !sb) return;  // destroyed by an earlier report of this step
    if (pair.trigger) {
        if (data.onTrigger) data.onTrigger({phase, a, b, sa->user, sb->user});
        return;
    }
    if (!data.onContact) return;
    ContactEvent event;
    event.phase = phase;
    event.a = a, event.b = b;
    event.userA = sa->user, event.userB = sb->user;
    // This is a view into scratch storage that the next ReportContacts clears, so a handler that
    // wants the points later must copy them.
    event.points = points;
    event.impulse = impulse;
    if (!points.empty())
        event.relativeVelocity =
            PointVelocity(*sa, points[0].point) - PointVelocity(*sb, points[0].point);
    data.onContact(event);
}

// Carries out the destructions put off while handlers ran. Joints go before bodies, since a
// constraint refers to its bodies. An id queued twice is harmless: the first release changes the
// generation, so the second entry no longer matches.
void ReleaseDoomed(WorldData& data) {
    for (JointId id : data.doomedJoints)
        if (id.index < data.joints.size() && data.joints[id.index].generation == id.generation &&
            data.joints[id.index].alive)
            ReleaseJoint(data, id.index);
    for (BodyId id : data.doomedBodies)
        if (data.bodies[id.index].generation == id.generation && data.bodies[id.index].alive)
            ReleaseBody(data, id.index);
    data.doomedJoints.clear();
    data.doomedBodies.clear();
}

}  // namespace

void ReportContacts(WorldData& data) {
    ReportScratch& s = data.scratch;
    Collect(data, s);

    // Merge each pair's manifolds, points in manifold order.
    s.current.clear();
    s.ordered.clear();
    std::vector<PairSpan>& spans = s.spans;
    spans.clear();
    for (size_t i = 0; i < s.manifolds.size();) {
        const PairKey pair = s.manifolds[i].pair;
        PairSpan span{uint32_t(s.ordered.size()), 0, glm::vec3(0.0f)};
        for (; i < s.manifolds.size() && s.manifolds[i].pair.Key() == pair.Key(); ++i) {
            const ManifoldRecord& r = s.manifolds[i];
            // Trigger records have a count of 1 but own no points; copying by count would take a
            // point of another pair. Two ordinary manifolds with 2 and 3 points become one span of
            // 5.
            const uint32_t stored = pair.trigger ? 0 : r.count;
            s.ordered.insert(s.ordered.end(), s.points.begin() + r.first,
                             s.points.begin() + r.first + stored);
            span.count += stored;
            span.impulse += r.impulse;
        }
        s.current.push_back(pair);
        spans.push_back(span);
    }

    // While this is set, DestroyJoint only queues its work, so the slots are not released under
    // the loops below.
    data.dispatching = true;
    for (const JointBreakEvent& broken : data.brokenJoints)
        if (data.onJointBreak) data.onJointBreak(broken);
    data.brokenJoints.clear();

    // Both lists are sorted by key, so one forward walk compares them. With old keys 2, 5 and new
    // keys 5, 9 it sends exit for 2, stay for 5 and enter for 9; the loop after it sends exits for
    // old keys beyond the last new one.
    const std::vector<PairKey>& before = data.pairs;
    size_t p = 0;
    for (size_t c = 0; c < s.current.size(); ++c) {
        const uint64_t key = s.current[c].Key();
        for (; p < before.size() && before[p].Key() < key; ++p)
            Send(data, ContactPhase::Exit, before[p], {}, glm::vec3(0.0f));
        const bool stays = p < before.size() && before[p].Key() == key;
        if (stays) ++p;
        const std::span<const ContactPoint> points(s.ordered.data() + spans[c].first,
                                                   spans[c].count);
        Send(data, stays ? ContactPhase::Stay : ContactPhase::Enter, s.current[c], points,
             spans[c].impulse);
    }
    for (; p < before.size(); ++p)
        Send(data, ContactPhase::Exit, before[p], {}, glm::vec3(0.0f));
    data.dispatching = false;

    // Replaced only now, because before is a reference to data.pairs and was being read throughout
    // the walk.
    data.pairs = s.current;
    ReleaseDoomed(data);
}

}  // namespace engine::physics
