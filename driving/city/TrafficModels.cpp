/*
 * Holds the table of traffic car shapes and turns an entry into meshes. MakeTrafficMeshes runs
 * Shell, which sweeps a ring of points along the car and sorts the faces into paint and trim, and
 * Distant, which makes do with two boxes. Shell takes the height of a ring from TopAt and asks
 * Cabin where glass may go. Cars point along +z with the ground at y = 0, and a model's fractions
 * run from 0 at the back to 1 at the front. The wheel is a separate mesh of unit size.
 */
#include "driving/city/TrafficModels.h"

#include <algorithm>
#include <cmath>

#include "driving/city/MeshBuilder.h"

namespace city {
namespace {

constexpr float kPi = 3.14159265f;
const Colour kWhite = Rgb(0xffffff);
const Colour kGlass = Rgb(0x1c2530);
const Colour kTrim = Rgb(0x2b2d30);
const Colour kHeadlamp = Rgb(0xf2f0e6);
const Colour kTaillamp = Rgb(0xb3261e);
const Colour kSign = Rgb(0xf4d03f);

// Height of the top of the body at fraction u of the length from the back.
float TopAt(const TrafficModel& m, float u) {
    auto lerp = [](float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); };
    // With rearGlass 0, as on the van, no u lies below it, so this division is not reached.
    if (u < m.rearGlass) return lerp(m.tail - 0.05f, m.tail, u / m.rearGlass);
    // With the default figures u = 0.24 is halfway from 0.18 to 0.3, so the top is 0.95 + 0.5 *
    // 0.5 = 1.2 m.
    if (u < m.roofFrom) return lerp(m.tail, m.roof, (u - m.rearGlass) / (m.roofFrom - m.rearGlass));
    if (u < m.roofTo) return m.roof;
    if (u < m.screenFoot) return lerp(m.roof, m.hood, (u - m.roofTo) / (m.screenFoot - m.roofTo));
    return lerp(m.hood, m.hood - 0.1f, (u - m.screenFoot) / (1.0f - m.screenFoot));
}

bool Cabin(const TrafficModel& m, float u) {
    if (m.openBed) return u > m.roofFrom * 0.9f && u < m.screenFoot;
    return u > m.rearGlass && u < m.screenFoot;
}

// The shell as rings of seven points from sill to sill over the top, swept
// from the back (u = 0) to the front; the glass band is split off into trim.
void Shell(const TrafficModel& m, MeshBuilder& paint, MeshBuilder& trim) {
    const int sections = 22;
    struct Ring {
        glm::vec3 p[7];
        bool cabin;
        float u;
    };
    std::vector<Ring> rings;
    for (int i = 0; i <= sections; ++i) {
        float u = float(i) / float(sections);
        float z = (u - 0.5f) * m.length;
        // Reaches 1 an eighth of the length in from either end. At the very end it is 0, which
        // narrows the body to 0.86 of its width and lifts the sill by 0.12 m.
        float round = std::min(1.0f, std::min(u, 1.0f - u) * 8.0f);  // rounded ends
        float half = m.width * 0.5f * (0.86f + 0.14f * std::sqrt(round));
        float top = TopAt(m, u);
        // A ring barely above the belt line has no room for a window, so it counts as plain body.
        bool cabin = Cabin(m, u) && top > m.belt + 0.05f;
        if (m.openBed && u < m.roofFrom * 0.9f) top = m.belt;
        // Leans the sides in with height: a top of 1.2 m with belt 0.95 and roof 1.45 gives 0.22 *
        // 0.25 / 0.5 = 0.11 m. The minimum of 0.1 avoids a division by zero when roof and belt
        // meet.
        float inset = cabin ? 0.22f * (top - m.belt) / std::max(0.1f, m.roof - m.belt) : 0.05f;
        float sill = m.sill + (1.0f - round) * 0.12f;
        // Where the bonnet lies under the belt line, the side's upper edge comes down with it: a
        // hood of 0.9 gives 0.88 instead of 0.95.
        float belt = std::min(m.belt, top - 0.02f);
        Ring ring;
        ring.u = u;
        ring.cabin = cabin;
        ring.p[0] = {half * 0.96f, sill, z};
        ring.p[1] = {half, sill + 0.25f, z};
        ring.p[2] = {half, belt, z};
        ring.p[3] = {half - inset, top - 0.03f, z};
        ring.p[4] = {-(half - inset), top - 0.03f, z};
        ring.p[5] = {-half, belt, z};
        ring.p[6] = {-half, sill + 0.25f, z};
        rings.push_back(ring);
    }
    for (size_t i = 1; i < rings.size(); ++i) {
        const Ring& a = rings[i - 1];
        const Ring& b = rings[i];
        for (int k = 0; k < 6; ++k) {
            glm::vec3 q[4] = {a.p[k], a.p[k + 1], b.p[k + 1], b.p[k]};
            glm::vec3 mid = (q[0] + q[1] + q[2] + q[3]) * 0.25f;
            // Points from a line inside the body to the middle of the face, so that a normal
            // facing inwards can be told and turned round below. The small z keeps the vector from
            // having zero length.
            glm::vec3 out = glm::normalize(glm::vec3(mid.x, mid.y - m.belt * 0.6f, 0) +
                                           glm::vec3(0, 0, 0.001f));
            glm::vec3 n = glm::cross(q[1] - q[0], q[3] - q[0]);
            // A face squeezed to no area has no direction to normalize.
            if (glm::length(n) < 1e-6f) continue;
            n = glm::normalize(n);
            if (glm::dot(n, out) < 0) n = -n;
            // Strips 2 and 4 run from the belt line to the roof edge on either side. Both rings
            // must belong to the cabin, so glass does not run on into the bonnet or boot.
            bool glassSide = (k == 2 || k == 4) && a.cabin && b.cabin;
            // Strip 3 is the top: level parts are painted roof, and a height change of more than 2
            // cm between rings marks a sloping screen.
            bool glassTop = k == 3 && a.cabin && b.cabin &&
                            std::abs(a.p[3].y - b.p[3].y) > 0.02f;  // the screens
            if (glassSide || glassTop)
                trim.Quad(q, n, kGlass);
            else
                paint.Quad(q, n, kWhite);
        }
        // Underside.
        glm::vec3 under[4] = {a.p[6], a.p[0], b.p[0], b.p[6]};
        trim.Quad(under, {0, -1, 0}, kTrim);
    }
    // End caps with lamps and bumpers.
    for (bool front : {false, true}) {
        const Ring& r = front ? rings.back() : rings.front();
        float s = front ? 1.0f : -1.0f;
        glm::vec3 c(0, (r.p[0].y + r.p[3].y) * 0.5f, r.p[0].z);
        for (int k = 0; k < 6; ++k)
            paint.Tri(c, r.p[k], r.p[k + 1], {0, 0, s}, kWhite);
        // The loop covers six edges; this one closes the ring from its last point back to its
        // first.
        paint.Tri(c, r.p[6], r.p[0], {0, 0, s}, kWhite);
        // Set 3 cm out from the cap, since lamps in the same plane would flicker against the
        // paint.
        float z = r.p[0].z + s * 0.03f;
        float lampY = r.p[1].y + 0.12f;
        for (float side : {-1.0f, 1.0f}) {
            float x = side * m.width * 0.33f;
            glm::vec3 lamp[4] = {{x - 0.18f, lampY - 0.07f, z},
                                 {x + 0.18f, lampY - 0.07f, z},
                                 {x + 0.18f, lampY + 0.07f, z},
                                 {x - 0.18f, lampY + 0.07f, z}};
            trim.Quad(lamp, {0, 0, s}, front ? kHeadlamp : kTaillamp);
        }
        // Bumper.
        trim.Box({0, r.p[0].y + 0.08f, r.p[0].z + s * 0.06f}, {m.width * 0.47f, 0.09f, 0.07f}, 0,
                 kTrim);
    }
    if (m.roofSign)
        trim.Box({0, m.roof + 0.12f, -m.length * 0.04f}, {0.28f, 0.1f, 0.12f}, 0, kSign);
    if (m.openBed) {
        // The bed's floor and tailgate inside.
        float z0 = -m.length * 0.5f + 0.1f, z1 = (m.roofFrom * 0.9f - 0.5f) * m.length;
        trim.Box({0, m.belt - 0.45f, (z0 + z1) * 0.5f}, {m.width * 0.42f, 0.03f, (z1 - z0) * 0.5f},
                 0, Rgb(0x3a3c40));
    }
}

void Distant(const TrafficModel& m, MeshBuilder& mesh) {
    float lower = m.belt - m.sill;
    mesh.Box({0, m.sill + lower * 0.5f, 0}, {m.width * 0.5f, lower * 0.5f, m.length * 0.5f}, 0,
             kWhite);
    // An open bed must stay low, so its cabin box starts at roofFrom. With the default figures the
    // box lies between -0.32 and 0.24 of the length, centred 0.04 of it behind the middle.
    float from = (m.openBed ? m.roofFrom : m.rearGlass) - 0.5f, to = m.screenFoot - 0.5f;
    float cabin = m.roof - m.belt;
    mesh.Box({0, m.belt + cabin * 0.5f, (from + to) * 0.5f * m.length},
             {m.width * 0.42f, cabin * 0.5f, (to - from) * 0.5f * m.length * 0.9f}, 0,
             Rgb(0x6a7076));
}

}  // namespace

const std::vector<TrafficModel>& TrafficModels() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const std::vector<TrafficModel> models = [] {
        std::vector<TrafficModel> list;
        TrafficModel compact;
        compact.name = "Compact";
        compact.length = 3.9f, compact.width = 1.72f, compact.roof = 1.48f, compact.hood = 0.92f;
        // The fractions must not decrease from rearGlass to screenFoot, as TopAt tests them in
        // that order.
        compact.tail = 1.05f, compact.rearGlass = 0.06f, compact.roofFrom = 0.16f,
        compact.roofTo = 0.56f, compact.screenFoot = 0.72f, compact.wheelRadius = 0.3f,
        compact.wheelbase = 2.45f;
        compact.mass = 1050, compact.paints = {0xc0392b, 0x2e86c1, 0xf39c12, 0x27ae60, 0xecf0f1};
        list.push_back(compact);
        TrafficModel sedan;
        sedan.name = "Sedan";
        sedan.length = 4.6f,
        sedan.paints = {0x1f3a5f, 0x7f8c8d, 0xbdc3c7, 0x922b21, 0x17202a, 0xf4f6f7};
        list.push_back(sedan);
        // A copy keeps the values it does not set, so a change to the sedan also reaches the
        // estate and the taxi.
        TrafficModel estate = sedan;
        estate.name = "Estate";
        estate.length = 4.7f, estate.rearGlass = 0.04f, estate.roofFrom = 0.08f, estate.tail = 1.1f;
        estate.paints = {0x5d6d7e, 0x1e8449, 0xa04000, 0xd5d8dc};
        list.push_back(estate);
        TrafficModel suv;
        suv.name = "Suv";
        suv.length = 4.7f, suv.width = 1.9f, suv.sill = 0.45f, suv.belt = 1.12f, suv.roof = 1.75f;
        suv.hood = 1.08f, suv.tail = 1.2f, suv.rearGlass = 0.04f, suv.roofFrom = 0.08f;
        suv.roofTo = 0.6f, suv.screenFoot = 0.72f, suv.wheelRadius = 0.38f, suv.wheelbase = 2.8f;
        suv.mass = 1800, suv.paints = {0x212f3d, 0x7b241c, 0xf0f3f4, 0x566573, 0x145a32};
        list.push_back(suv);
        TrafficModel taxi = sedan;
        taxi.name = "Taxi";
        taxi.roofSign = true, taxi.paints = {0xf1c40f};
        list.push_back(taxi);
        TrafficModel van;
        van.name = "Van";
        van.length = 5.2f, van.width = 1.95f, van.sill = 0.4f, van.belt = 1.15f, van.roof = 2.3f;
        van.hood = 1.1f, van.tail = 2.25f, van.rearGlass = 0.0f, van.roofFrom = 0.01f;
        van.roofTo = 0.74f, van.screenFoot = 0.86f, van.wheelRadius = 0.34f, van.wheelbase = 3.3f;
        van.mass = 2300, van.limitSpeed = 28, van.paints = {0xf4f6f7, 0xd4ac0d, 0x2874a6, 0xb03a2e};
        list.push_back(van);
        // Keeps the Suv's width, sill, belt and roof. With roofFrom 0.44 the bed takes up 0.9 *
        // 0.44 = 0.396 of the length, about 2.1 m.
        TrafficModel pickup = suv;
        pickup.name = "Pickup";
        pickup.length = 5.3f, pickup.openBed = true, pickup.roofFrom = 0.44f, pickup.roofTo = 0.62f;
        pickup.rearGlass = 0.4f, pickup.tail = 1.12f, pickup.wheelbase = 3.2f;
        pickup.paints = {0x943126, 0x1a5276, 0xe5e7e9, 0x6e2c00};
        list.push_back(pickup);
        TrafficModel bus;
        bus.name = "Bus";
        bus.length = 11.0f, bus.width = 2.5f, bus.sill = 0.35f, bus.belt = 1.3f, bus.roof = 3.0f;
        bus.hood = 2.95f, bus.tail = 2.95f, bus.rearGlass = 0.0f, bus.roofFrom = 0.005f;
        bus.roofTo = 0.995f, bus.screenFoot = 1.0f, bus.wheelRadius = 0.5f, bus.wheelbase = 6.0f;
        bus.mass = 11000, bus.limitSpeed = 26, bus.paints = {0x2e86c1, 0xc0392b, 0x229954};
        list.push_back(bus);
        return list;
    }();
    return models;
}

TrafficMeshes MakeTrafficMeshes(const TrafficModel& model) {
    TrafficMeshes meshes;
    MeshBuilder paint(meshes.paint), trim(meshes.trim), distant(meshes.distant);
    Shell(model, paint, trim);
    Distant(model, distant);
    return meshes;
}

engine::MeshData MakeWheelMesh() {
    engine::MeshData mesh;
    MeshBuilder b(mesh);
    const int sides = 14;
    const Colour tyre = Rgb(0x1f1f21), rim = Rgb(0xb8bcc0);
    for (int i = 0; i < sides; ++i) {
        // The last a1 is a full turn, so the final facet meets the first.
        float a0 = 2 * kPi * float(i) / sides, a1 = 2 * kPi * float(i + 1) / sides;
        glm::vec3 d0(0, std::cos(a0), std::sin(a0)), d1(0, std::cos(a1), std::sin(a1));
        glm::vec3 q[4] = {d0 + glm::vec3(-0.5f, 0, 0), d1 + glm::vec3(-0.5f, 0, 0),
                          d1 + glm::vec3(0.5f, 0, 0), d0 + glm::vec3(0.5f, 0, 0)};
        b.Quad(q, glm::normalize(d0 + d1), tyre);
        for (float side : {-1.0f, 1.0f}) {
            glm::vec3 c(side * 0.5f, 0, 0);
            // Each face is a rim disc out to 0.62 of the radius, then a ring of tyre out to the
            // edge.
            b.Tri(c, c + d0 * 0.62f, c + d1 * 0.62f, {side, 0, 0}, rim);
            glm::vec3 ring[4] = {c + d0 * 0.62f, c + d1 * 0.62f, c + d1, c + d0};
            b.Quad(ring, {side, 0, 0}, tyre);
        }
    }
    return mesh;
}

}  // namespace city
