/*
 * Turns a city's street graph into the data its traffic runs on: roads as sparse waypoints, signal
 * heads with stop obstacles, route lines and the spawn point. ExportTraffic appends one road per
 * street first, since the sharp-angle pass then looks roads up by street number, and goes on to
 * signals, routes and the spawn. The results go into the CityModel; the export fails only when two
 * neighbouring stops of a route have no street between them.
 */
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "driving/city/Generators.h"
#include "driving/city/Geometry.h"

namespace city {
namespace {

constexpr float kMaxSpacing = 25.0f;  // metres between waypoints on a straight
constexpr float kMaxSag = 0.35f;      // metres a curve may stray from the chord between waypoints
constexpr float kShortTail = 8.0f;    // a last step shorter than this is merged
constexpr float kStopBack = 6.5f;     // metres from the junction edge to the stop line
constexpr float kStopDepth = 2.0f;    // metres of the stop obstacle, from the line inwards
constexpr float kRouteStep = 5.0f;
constexpr float kHairpin = 0.5f;  // cosine: roads meeting at under 60 degrees

// Degrees from +z towards +x, with d.y holding world z: (0, 1) gives 0 and (1, 0) gives 90.
float YawOf(glm::vec2 d) {
    return std::atan2(d.x, d.y) * 57.29578f;
}

// Thins the samples greedily: from each picked one it reaches forward until the chord breaks one
// of the two limits. The street needs at least one sample.
std::vector<glm::vec3> Waypoints(const Street& street) {
    const auto& s = street.samples;
    std::vector<size_t> picked = {0};
    size_t i = 0;
    while (i + 1 < s.size()) {
        // The next sample is accepted untested, so the walk advances even where samples lie more
        // than kMaxSpacing apart.
        size_t best = i + 1;
        for (size_t j = i + 2; j < s.size(); ++j) {
            if (s[j].distance - s[i].distance > kMaxSpacing) break;
            float sag = 0;
            for (size_t k = i + 1; k < j; ++k)
                sag = std::max(sag, DistanceToSegment(Flat(s[k].position), Flat(s[i].position),
                                                      Flat(s[j].position)));
            if (sag > kMaxSag) break;
            best = j;
        }
        picked.push_back(best);
        i = best;
    }
    // The point before the last is dropped, not the last, so the road still ends where the street
    // does. Picks at 0, 25, 50 and 54 m become 0, 25 and 54, so the final step may exceed
    // kMaxSpacing.
    if (picked.size() >= 3 &&
        s[picked.back()].distance - s[picked[picked.size() - 2]].distance < kShortTail)
        picked.erase(picked.end() - 2);
    std::vector<glm::vec3> points;
    for (size_t k : picked)
        points.push_back(s[k].position);
    return points;
}

// Takes the larger need of the two ends, but at least 30 m. An end trimmed by 10 m, at a junction
// with LimitRadius 12 and a widest offset of 3, needs 10 + 12 + 6 + 4 = 32.
float Reach(const StreetGraph& graph, const Street& street) {
    float reach = 30.0f;
    for (int j : {street.from, street.to}) {
        const JunctionSite& site = graph.junctions[size_t(j)];
        float own = j == street.from ? street.trimFrom : street.trimTo;
        float offset = 0;
        for (const StreetEnd& end : site.ends)
            offset = std::max(offset, graph.streets[size_t(end.street)].type->trafficOffset);
        reach = std::max(reach, own + site.LimitRadius() + 2 * offset + 4.0f);
    }
    return reach;
}

void Signals(const StreetGraph& graph, const JunctionSite& site, CityModel& model) {
    const size_t n = site.ends.size();
    if (!site.plan->lights || n < 3 || n > 4) return;
    // The two ends most nearly opposite share the first phase.
    size_t a = 0, b = 1;
    // Starts above any dot product of unit vectors, so the first pair replaces it. Ends pointing
    // to +z, +x and -z give 0, -1 and 0, which makes the order 0, 2, 1.
    float best = 2;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            float d = glm::dot(site.ends[i].away, site.ends[j].away);
            if (d < best) best = d, a = i, b = j;
        }
    std::vector<size_t> order = {a, b};
    for (size_t i = 0; i < n; ++i)
        if (i != a && i != b) order.push_back(i);
    SignalJunction signal;
    signal.id = site.plan->id;
    signal.centre = site.centre;
    for (size_t h = 0; h < order.size(); ++h) {
        const StreetEnd& end = site.ends[order[h]];
        const Street& street = graph.streets[size_t(end.street)];
        const RoadType& type = *street.type;
        const CentreSample& s = end.atStart ? street.samples.front() : street.samples.back();
        // Samples run from the street's start to its end, so the direction is reversed at the far
        // end to point out of the junction.
        glm::vec2 away = end.atStart ? s.direction : -s.direction;
        // A car coming in drives along -away, so its side of the road is opposite to the one
        // Perp(away) gives.
        glm::vec2 left = -Perp(away);
        glm::vec2 base = Flat(s.position) + away * kStopBack;
        SignalHead& head = signal.heads[h];
        head.used = true;
        glm::vec2 pole =
            base + left * (type.HalfRoad() + std::min(1.0f, type.sidewalk * 0.5f + 0.4f));
        head.pole = glm::vec3(pole.x, s.position.y + (type.sidewalk > 0 ? 0.15f : 0.0f), pole.y);
        head.yaw = YawOf(away);
        // The stop obstacle reaches from the line two metres on towards the
        // crossing, so that a car already steering into its turn still sees it.
        glm::vec2 stop = base + left * (type.median * 0.5f + type.Carriageway() * 0.5f) -
                         away * (kStopDepth * 0.5f);
        // With a half height of 0.9 the box stands on the road and is 1.8 m tall.
        head.stopCentre = glm::vec3(stop.x, s.position.y + 0.9f, stop.y);
        head.stopHalf = glm::vec3(type.Carriageway() * 0.5f, 0.9f, kStopDepth * 0.5f);
        head.stopYaw = YawOf(away);
    }
    model.signals.push_back(signal);
}

// Takes the first street that joins the two junctions either way round; forward tells whether a is
// its start.
const Street* Between(const StreetGraph& graph, int a, int b, bool& forward) {
    for (const Street& street : graph.streets) {
        if (street.from == a && street.to == b) return forward = true, &street;
        if (street.from == b && street.to == a) return forward = false, &street;
    }
    return nullptr;
}

bool Route(const CityPlan& plan, const StreetGraph& graph, const RoutePlan& route, CityModel& model,
           std::string& error) {
    auto index = [&](const std::string& id) {
        for (const JunctionSite& site : graph.junctions)
            if (site.plan->id == id) return site.index;
        // Matches no street's end, so an unknown id ends in the same error as a missing road.
        return -1;
    };
    std::vector<std::string> stops = route.through;
    // Closes the ring: stops A, B, C give the legs A-B, B-C and C-A.
    if (route.loop) stops.push_back(stops.front());
    RouteLine line;
    line.name = route.name;
    line.loop = route.loop;
    for (size_t k = 1; k < stops.size(); ++k) {
        bool forward = true;
        const Street* street = Between(graph, index(stops[k - 1]), index(stops[k]), forward);
        if (!street) {
            error =
                fmt::format("route {}: no road from {} to {}", route.name, stops[k - 1], stops[k]);
            return false;
        }
        float length = street->Length();
        float offset = street->type->trafficOffset * 0.6f;
        // A leg of 12 m is sampled at 0, 5 and 10 m; driven backwards, that reads the street at
        // 12, 7 and 2 m.
        for (float d = 0; d <= length; d += kRouteStep) {
            CentreSample s = street->At(forward ? d : length - d);
            glm::vec2 heading = forward ? s.direction : -s.direction;
            glm::vec2 p = Flat(s.position) + Perp(heading) * offset;
            line.points.push_back({p.x, s.position.y, p.y});
        }
    }
    (void)plan;
    // Added only once all legs are found, so a failed route leaves no partial line, though roads,
    // signals and earlier routes stay in the model.
    model.routes.push_back(std::move(line));
    return true;
}

void Spawn(const CityPlan& plan, const StreetGraph& graph, CityModel& model) {
    int index = 0;
    float along = 0;
    graph.NearestStreet(plan.spawn.at, &index, &along);
    const Street& street = graph.streets[size_t(index)];
    CentreSample s = street.At(along);
    float yaw = plan.spawn.yaw * 3.14159265f / 180.0f;
    glm::vec2 heading(std::sin(yaw), std::cos(yaw));
    // The planned yaw only chooses which way along the street to face. Yaw 150 on a street running
    // along +z gives the heading (0.5, -0.87), so the car faces -z.
    glm::vec2 dir = glm::dot(heading, s.direction) >= 0 ? s.direction : -s.direction;
    glm::vec2 p = Flat(s.position) + Perp(dir) * street.type->trafficOffset;
    model.spawn = glm::vec3(p.x, s.position.y + 0.6f, p.y);
    model.spawnYaw = YawOf(dir);
}

}  // namespace

bool ExportTraffic(CityContext& city, std::string& error) {
    const CityPlan& plan = city.plan;
    const StreetGraph& graph = city.graph;
    CityModel& model = city.model;
    for (const Street& street : graph.streets) {
        TrafficRoad road;
        road.name = fmt::format("Road_{} {}", street.index, street.plan->name);
        road.from = graph.junctions[size_t(street.from)].plan->id;
        road.to = graph.junctions[size_t(street.to)].plan->id;
        road.waypoints = Waypoints(street);
        road.width = street.type->trafficOffset;
        road.limitNodeDistance = Reach(graph, street);
        // Needs model.roads empty on entry and one road per street in graph order, as end.street
        // is an index into it below.
        model.roads.push_back(std::move(road));
    }
    // Roads that meet at a sharp angle are kept apart: a car would have to
    // turn back on itself, across the kerb between them.
    for (const JunctionSite& site : graph.junctions)
        for (size_t i = 0; i < site.ends.size(); ++i)
            for (size_t j = i + 1; j < site.ends.size(); ++j) {
                const StreetEnd& a = site.ends[i];
                const StreetEnd& b = site.ends[j];
                // At 45 degrees the cosine is 0.71, so the pair is kept apart; at 90 it is 0 and
                // the roads may connect.
                if (a.street == b.street || glm::dot(a.away, b.away) < kHairpin) continue;
                model.roads[size_t(a.street)].doNotConnectTo.push_back(b.street);
                model.roads[size_t(b.street)].doNotConnectTo.push_back(a.street);
            }
    for (const JunctionSite& site : graph.junctions)
        Signals(graph, site, model);
    for (const RoutePlan& route : plan.routes)
        if (!Route(plan, graph, route, model, error)) return false;
    Spawn(plan, graph, model);
    return true;
}

}  // namespace city
