/*
 * Turns the plan's junctions and roads into smoothed, trimmed centre lines with heights, and
 * rejects layouts that break its limits on angle, length, grade or crossings. Build works in a
 * fixed order, since each step reads what earlier ones stored: junction heights, smooth lines, the
 * directions in which roads leave, trims, then centre samples. The samples' segments are filed in
 * a grid of cells, which NearestStreet searches round a point and CheckCrossings searches for
 * roads that cross without a junction. Ends and segments refer to streets by index into the shared
 * vector.
 */
#include "driving/city/StreetGraph.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "driving/city/Geometry.h"

namespace city {
namespace {

constexpr float kLineStep = 1.0f;       // metres between points of the smoothed line
constexpr float kSampleStep = 2.0f;     // metres between centre samples
constexpr float kSmoothWindow = 20.0f;  // metres each side of a sample in the height average
constexpr float kLevelBlend = 55.0f;    // metres over which a road comes level with its junction
constexpr float kCornerRoom = 4.0f;     // metres of kerb curve beyond the crossing of two edges
// Caps the metres cut from a road's end, because the edge crossing found in Trim runs far out at
// narrow angles: for two roads of half width 5 it lies about 57 m away at 10 degrees.
constexpr float kMaxTrim = 45.0f;
constexpr float kMaxGrade = 0.14f;  // rise over run
constexpr float kPi = 3.14159265f;

float Smoothstep(float a, float b, float x) {
    // An empty range becomes a hard step, which is what a bridge with a ramp of 0 gets.
    if (b <= a) return x >= b ? 1.0f : 0.0f;
    float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// A centripetal Catmull-Rom curve through the points, so that sharp turns in
// the control points give round corners without loops.
std::vector<glm::vec2> CatmullRom(const std::vector<glm::vec2>& points) {
    std::vector<glm::vec2> p;
    // The curve needs a neighbour beyond each end, so the second point is mirrored through the
    // first: (0, 0) and (10, 0) give (-10, 0). At least two points are required.
    p.push_back(points[0] * 2.0f - points[1]);
    p.insert(p.end(), points.begin(), points.end());
    p.push_back(points.back() * 2.0f - points[points.size() - 2]);
    std::vector<glm::vec2> out;
    for (size_t i = 1; i + 2 < p.size(); ++i) {
        glm::vec2 p0 = p[i - 1], p1 = p[i], p2 = p[i + 1], p3 = p[i + 2];
        auto knot = [](glm::vec2 a, glm::vec2 b) {
            // The square root of the distance is what makes the curve centripetal. The floor keeps
            // the knots apart when two points coincide, since their differences are divisors
            // below.
            return std::max(1e-3f, std::sqrt(glm::length(b - a)));
        };
        float t0 = 0, t1 = t0 + knot(p0, p1), t2 = t1 + knot(p1, p2), t3 = t2 + knot(p2, p3);
        int steps = std::max(2, int(glm::length(p2 - p1) / 0.5f));
        // Each span stops short of its end point, because the next span starts there; the very
        // last point is added after the loop.
        for (int k = 0; k < steps; ++k) {
            float t = t1 + (t2 - t1) * float(k) / float(steps);
            glm::vec2 a1 = (t1 - t) / (t1 - t0) * p0 + (t - t0) / (t1 - t0) * p1;
            glm::vec2 a2 = (t2 - t) / (t2 - t1) * p1 + (t - t1) / (t2 - t1) * p2;
            glm::vec2 a3 = (t3 - t) / (t3 - t2) * p2 + (t - t2) / (t3 - t2) * p3;
            glm::vec2 b1 = (t2 - t) / (t2 - t0) * a1 + (t - t0) / (t2 - t0) * a2;
            glm::vec2 b2 = (t3 - t) / (t3 - t1) * a2 + (t - t1) / (t3 - t1) * a3;
            out.push_back((t2 - t) / (t2 - t1) * b1 + (t - t1) / (t2 - t1) * b2);
        }
    }
    out.push_back(points.back());
    return out;
}

// Points every `step` metres along a polyline, first and last kept.
std::vector<glm::vec2> Resample(const std::vector<glm::vec2>& line, float from, float to,
                                float step) {
    std::vector<glm::vec2> out;
    float length = to - from;
    // The count is rounded and the spacing stretched to fit, so both ends are hit exactly: 25 m at
    // a step of 2 gives 13 intervals of about 1.92 m.
    int count = std::max(1, int(std::round(length / step)));
    float spacing = length / float(count);
    size_t seg = 0;
    float segStart = 0;
    for (int k = 0; k <= count; ++k) {
        float target = from + spacing * float(k);
        // Targets only grow, so the search carries on from the last segment. Stopping at the last
        // segment keeps `seg + 1` valid when rounding puts a target just past the end.
        while (seg + 2 < line.size() &&
               segStart + glm::length(line[seg + 1] - line[seg]) < target) {
            segStart += glm::length(line[seg + 1] - line[seg]);
            ++seg;
        }
        float segLength = glm::length(line[seg + 1] - line[seg]);
        float t = segLength > 0 ? std::clamp((target - segStart) / segLength, 0.0f, 1.0f) : 0.0f;
        out.push_back(glm::mix(line[seg], line[seg + 1], t));
    }
    return out;
}

float LineLength(const std::vector<glm::vec2>& line) {
    float length = 0;
    for (size_t i = 1; i < line.size(); ++i)
        length += glm::length(line[i] - line[i - 1]);
    return length;
}

}  // namespace

CentreSample Street::At(float distance) const {
    if (samples.empty()) return {};
    if (distance <= 0) return samples.front();
    if (distance >= Length()) return samples.back();
    // The first sample is at distance 0 and `distance` is above 0 here, so the sample found is
    // never the first and `it - 1` exists.
    auto it = std::lower_bound(samples.begin(), samples.end(), distance,
                               [](const CentreSample& s, float d) { return s.distance < d; });
    const CentreSample& b = *it;
    const CentreSample& a = *(it - 1);
    float t = (distance - a.distance) / std::max(1e-4f, b.distance - a.distance);
    CentreSample s;
    s.position = glm::mix(a.position, b.position, t);
    s.direction = glm::normalize(glm::mix(a.direction, b.direction, t));
    s.distance = distance;
    s.lift = glm::mix(a.lift, b.lift, t);
    return s;
}

// The furthest any road is cut back here; 0 where just two roads meet, as Trim leaves those whole.
float JunctionSite::LimitRadius() const {
    float radius = 0;
    for (const StreetEnd& end : ends)
        radius = std::max(radius, end.trim);
    return radius;
}

void StreetGraph::SmoothLine(Street& street, const CityPlan& plan) {
    std::vector<glm::vec2> control;
    control.push_back(plan.FindJunction(street.plan->from)->at);
    control.insert(control.end(), street.plan->via.begin(), street.plan->via.end());
    control.push_back(plan.FindJunction(street.plan->to)->at);
    // A road without via points stays a straight line. The curve's points are unevenly spaced, so
    // they are resampled to about 1 m, a spacing Build counts on when it takes directions.
    std::vector<glm::vec2> curve = control.size() > 2 ? CatmullRom(control) : control;
    street.line = Resample(curve, 0.0f, LineLength(curve), kLineStep);
}

// Sorting by angle puts roads that are neighbours round the junction next to each other in `ends`,
// which Trim depends on.
void StreetGraph::OrderEnds(JunctionSite& site) {
    for (StreetEnd& end : site.ends)
        end.angle = std::atan2(end.away.y, end.away.x);
    std::sort(site.ends.begin(), site.ends.end(),
              [](const StreetEnd& a, const StreetEnd& b) { return a.angle < b.angle; });
}

void StreetGraph::Trim(JunctionSite& site) {
    const size_t n = site.ends.size();
    // Two roads that merely meet are joined end to end, so that each lane runs
    // straight on into the next one.
    if (n == 2) {
        site.ends[0].trim = site.ends[1].trim = 0.0f;
        return;
    }
    for (size_t i = 0; i < n; ++i) {
        StreetEnd& end = site.ends[i];
        float own = streets[end.street].type->HalfTotal();
        float trim = 0.0f;
        // Only the neighbour on each side can share a corner with this road. A lone road is its
        // own neighbour and keeps a trim of 0.
        for (size_t k : {(i + n - 1) % n, (i + 1) % n}) {
            if (k == i) continue;
            const StreetEnd& other = site.ends[k];
            float theta = std::acos(std::clamp(glm::dot(end.away, other.away), -1.0f, 1.0f));
            if (theta > 160.0f * kPi / 180.0f) continue;  // nearly straight on: no corner
            float theirs = streets[other.street].type->HalfTotal();
            // Distance along this road to where its edge meets the neighbour's edge. At a right
            // angle it is the neighbour's half width: 4 m there gives a trim of 8 m with the
            // corner room.
            float cross = (theirs + own * std::cos(theta)) / std::sin(theta);
            trim = std::max(trim, cross + kCornerRoom);
        }
        end.trim = std::min(trim, kMaxTrim);
    }
}

void StreetGraph::Profile(Street& street, const Terrain& terrain) {
    const float length = LineLength(street.line);
    std::vector<glm::vec2> points =
        Resample(street.line, street.trimFrom, length - street.trimTo, kSampleStep);
    const TerrainPlan& tp = terrain.Plan().terrain;
    // Over the sea the road follows the quay height instead of the terrain.
    auto ground = [&](glm::vec2 p) { return terrain.IsSea(p) ? tp.quayHeight : terrain.Height(p); };
    std::vector<float> raw(points.size());
    for (size_t i = 0; i < points.size(); ++i)
        raw[i] = ground(points[i]);
    const float spacing =
        points.size() > 1 ? (length - street.trimFrom - street.trimTo) / float(points.size() - 1)
                          : 0.0f;
    // The window is a number of samples: at a spacing of 2 m, 20 m becomes 10 samples each side.
    // Near the ends the average simply uses the samples that exist.
    const int window = std::max(1, int(kSmoothWindow / std::max(0.1f, spacing)));
    const float hFrom = junctions[street.from].centre.y;
    const float hTo = junctions[street.to].centre.y;
    const float total = spacing * float(points.size() - 1);
    street.samples.clear();
    for (size_t i = 0; i < points.size(); ++i) {
        float sum = 0;
        int count = 0;
        for (int k = -window; k <= window; ++k) {
            int j = int(i) + k;
            if (j < 0 || j >= int(points.size())) continue;
            sum += raw[size_t(j)];
            ++count;
        }
        float s = spacing * float(i);
        float h = sum / float(count);
        // The junction's height has full weight at the road's end, half at 27.5 m and none from 55
        // m on, which brings the road in level.
        h = glm::mix(h, hFrom, 1.0f - Smoothstep(0.0f, kLevelBlend, s));
        h = glm::mix(h, hTo, 1.0f - Smoothstep(0.0f, kLevelBlend, total - s));
        float lift = 0;
        if (const auto& bridge = street.plan->bridge) {
            // The bridge's ends are fractions of the trimmed length, and the ramps lie outside
            // them. On 200 m, from 0.4 to 0.6 with a 30 m ramp, the lift starts at 50, is full
            // from 80 to 120 and is gone at 150.
            float a = bridge->from * total, b = bridge->to * total;
            lift = bridge->height * Smoothstep(a - bridge->ramp, a, s) *
                   (1.0f - Smoothstep(b, b + bridge->ramp, s));
        }
        CentreSample sample;
        sample.position = glm::vec3(points[i].x, h + lift, points[i].y);
        sample.distance = s;
        sample.lift = lift;
        street.samples.push_back(sample);
    }
    for (size_t i = 0; i < street.samples.size(); ++i) {
        // The direction runs from the sample before to the sample after, which evens out bends;
        // the end samples use their single neighbour.
        size_t a = i == 0 ? 0 : i - 1, b = std::min(i + 1, street.samples.size() - 1);
        glm::vec2 d = Flat(street.samples[b].position) - Flat(street.samples[a].position);
        street.samples[i].direction = glm::length(d) > 0 ? glm::normalize(d) : glm::vec2(0, 1);
    }
}

// On failure `error` says why and the graph is left partly built, so it must not be used. Streets
// and junctions keep pointers into `plan`, which has to outlive them.
bool StreetGraph::Build(const CityPlan& plan, const Terrain& terrain, std::string& error) {
    streets.clear();
    junctions.clear();
    for (const Junction& j : plan.junctions) {
        JunctionSite site;
        site.index = int(junctions.size());
        site.plan = &j;
        // A height given in the plan wins over the terrain's.
        float h = j.height ? *j.height : terrain.Height(j.at);
        site.centre = glm::vec3(j.at.x, h, j.at.y);
        junctions.push_back(site);
    }
    auto junctionIndex = [&](const std::string& id) {
        for (const JunctionSite& site : junctions)
            if (site.plan->id == id) return site.index;
        return -1;
    };
    for (const RoadPlan& road : plan.roads) {
        Street street;
        street.index = int(streets.size());
        street.plan = &road;
        street.type = &plan.roadTypes.at(road.type);
        street.from = junctionIndex(road.from);
        street.to = junctionIndex(road.to);
        SmoothLine(street, plan);
        streets.push_back(std::move(street));
    }
    for (Street& street : streets) {
        const auto& line = street.line;
        // The direction is taken over the first 8 points, about 8 m, so that it shows where the
        // road heads and not a tiny kink at the junction.
        size_t k = std::min<size_t>(8, line.size() - 1);
        StreetEnd start{street.index, true, glm::normalize(line[k] - line[0])};
        StreetEnd end{street.index, false,
                      glm::normalize(line[line.size() - 1 - k] - line[line.size() - 1])};
        junctions[size_t(street.from)].ends.push_back(start);
        junctions[size_t(street.to)].ends.push_back(end);
    }
    for (JunctionSite& site : junctions) {
        if (site.ends.empty()) {
            error = fmt::format("junction {} has no roads", site.plan->id);
            return false;
        }
        OrderEnds(site);
        // Both directions point away from the junction, so a straight joint gives -1. Above -0.5
        // the road would turn by more than 60 degrees.
        if (site.ends.size() == 2 && glm::dot(site.ends[0].away, site.ends[1].away) > -0.5f) {
            error = fmt::format("junction {} joins two roads at a sharp angle; use a bend instead",
                                site.plan->id);
            return false;
        }
        Trim(site);
        // The trims go to the streets here because Profile samples only the stretch between them.
        for (const StreetEnd& end : site.ends)
            (end.atStart ? streets[end.street].trimFrom : streets[end.street].trimTo) = end.trim;
    }
    for (Street& street : streets) {
        float length = LineLength(street.line);
        if (length - street.trimFrom - street.trimTo < 20.0f) {
            error = fmt::format("road {} is too short between its junctions ({:.0f} m)",
                                street.plan->name, length);
            return false;
        }
        Profile(street, terrain);
        // Grade is measured over five intervals, about 10 m, so a single uneven sample does not
        // fail a road. A rise of 1.5 m over 10 m is 15% and is refused.
        for (size_t i = 5; i < street.samples.size(); i += 5) {
            const CentreSample& a = street.samples[i - 5];
            const CentreSample& b = street.samples[i];
            float grade = std::abs(b.position.y - a.position.y) / (b.distance - a.distance);
            if (grade > kMaxGrade) {
                error = fmt::format("road {} climbs {:.0f}% near ({:.0f}, {:.0f})",
                                    street.plan->name, grade * 100, b.position.x, b.position.z);
                return false;
            }
        }
    }
    // The index needs the finished samples of every street, and the crossing check reads that
    // index.
    IndexSegments();
    return CheckCrossings(error);
}

void StreetGraph::IndexSegments() {
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const Street& street : streets)
        for (const CentreSample& s : street.samples) {
            lo = glm::min(lo, Flat(s.position));
            hi = glm::max(hi, Flat(s.position));
        }
    // The margin of one cell keeps every offset positive, so the conversion to int rounds down for
    // each segment.
    gridMin_ = lo - glm::vec2(kCell);
    gridW_ = int((hi.x - gridMin_.x) / kCell) + 2;
    gridH_ = int((hi.y - gridMin_.y) / kCell) + 2;
    cells_.assign(size_t(gridW_ * gridH_), {});
    for (const Street& street : streets)
        for (size_t i = 1; i < street.samples.size(); ++i) {
            glm::vec2 a = Flat(street.samples[i - 1].position),
                      b = Flat(street.samples[i].position);
            // Each segment is filed once, under the cell of its midpoint, and named by its end
            // sample: `i` means the stretch from `i - 1` to `i`.
            glm::vec2 m = (a + b) * 0.5f;
            int cx = int((m.x - gridMin_.x) / kCell), cz = int((m.y - gridMin_.y) / kCell);
            cells_[size_t(cz * gridW_ + cx)].segments.push_back({street.index, int(i)});
        }
}

// Gives the distance from `p` to the nearest centre line, not to the road's edge. If no segment
// lies within 40 rings it returns 1e30 and leaves `street` and `along` unwritten.
float StreetGraph::NearestStreet(const glm::vec2& p, int* street, float* along) const {
    float best = 1e30f;
    int cx = int((p.x - gridMin_.x) / kCell), cz = int((p.y - gridMin_.y) / kCell);
    for (int ring = 0; ring < 40; ++ring) {
        for (int z = cz - ring; z <= cz + ring; ++z)
            for (int x = cx - ring; x <= cx + ring; ++x) {
                // Visits only the border of the square, as the inside was covered by earlier
                // rings.
                if (std::max(std::abs(x - cx), std::abs(z - cz)) != ring) continue;
                if (x < 0 || z < 0 || x >= gridW_ || z >= gridH_) continue;
                for (auto [s, i] : cells_[size_t(z * gridW_ + x)].segments) {
                    const CentreSample& a = streets[size_t(s)].samples[size_t(i - 1)];
                    const CentreSample& b = streets[size_t(s)].samples[size_t(i)];
                    float d = DistanceToSegment(p, Flat(a.position), Flat(b.position));
                    if (d < best) {
                        best = d;
                        if (street) *street = s;
                        if (along) {
                            glm::vec2 ab = Flat(b.position) - Flat(a.position);
                            // `along` is measured from the trimmed start of the street, like the
                            // samples' own distances. The floor avoids dividing by zero on a
                            // segment without length.
                            float t = std::clamp(glm::dot(p - Flat(a.position), ab) /
                                                     std::max(1e-6f, glm::dot(ab, ab)),
                                                 0.0f, 1.0f);
                            *along = glm::mix(a.distance, b.distance, t);
                        }
                    }
                }
            }
        // Anything in a farther ring is at least (ring) cells away.
        if (best < float(ring) * kCell) break;
    }
    return best;
}

// Crossing segments can have midpoints in different cells, so each segment is tested against its
// own cell and the eight round it.
bool StreetGraph::CheckCrossings(std::string& error) const {
    for (int cz = 0; cz < gridH_; ++cz)
        for (int cx = 0; cx < gridW_; ++cx)
            for (auto [s1, i1] : cells_[size_t(cz * gridW_ + cx)].segments)
                for (int z = std::max(0, cz - 1); z <= std::min(gridH_ - 1, cz + 1); ++z)
                    for (int x = std::max(0, cx - 1); x <= std::min(gridW_ - 1, cx + 1); ++x)
                        for (auto [s2, i2] : cells_[size_t(z * gridW_ + x)].segments) {
                            // Takes each pair of streets once, from the lower index, and leaves
                            // out a street against itself.
                            if (s2 <= s1) continue;
                            const Street& a = streets[size_t(s1)];
                            const Street& b = streets[size_t(s2)];
                            const CentreSample& a0 = a.samples[size_t(i1 - 1)];
                            const CentreSample& a1 = a.samples[size_t(i1)];
                            const CentreSample& b0 = b.samples[size_t(i2 - 1)];
                            const CentreSample& b1 = b.samples[size_t(i2)];
                            if (!SegmentsCross(Flat(a0.position), Flat(a1.position),
                                               Flat(b0.position), Flat(b1.position)))
                                continue;
                            // One passes over the other.
                            if (std::abs(a0.position.y - b0.position.y) > 5.0f) continue;
                            error = fmt::format(
                                "roads {} and {} cross near ({:.0f}, {:.0f}) with no junction",
                                a.plan->name, b.plan->name, a0.position.x, a0.position.z);
                            return false;
                        }
    return true;
}

}  // namespace city
