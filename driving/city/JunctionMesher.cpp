/*
 * Builds the ground of each junction: asphalt, rounded sidewalk corners between neighbouring
 * streets, and the kerbs and skirts that close their edges. MeshJunctions turns each street end
 * into a frame looking outwards, then goes round the ends in pairs, joining the left side of one
 * to the right side of the next. The inner curves add up to one outline, which is filled last as a
 * fan from the centre. The pairing needs site.ends listed in order round the junction, with the
 * next end on the left of the current one.
 */
#include <cmath>
#include <optional>

#include "driving/city/Generators.h"
#include "driving/city/Geometry.h"
#include "driving/city/MeshBuilder.h"
#include "driving/city/Palette.h"

namespace city {
namespace {

constexpr float kKerbHeight = 0.15f;
constexpr float kSkirt = 1.5f;
constexpr int kCornerSteps = 8;
constexpr float kCornerBulge = 0.15f;
// World units per texture repeat; Uv divides ground positions by it, so neighbouring pieces line
// up without sharing vertices.
constexpr float kTexture = 6.0f;

// One street end seen from the junction: away points out along the street, and half and total are
// measured from the centre line to the road edge and to the sidewalk's outer edge.
struct EndFrame {
    glm::vec3 centre;
    glm::vec2 away, right;
    float half, total;
};

// The height comes from the site, not the sample, so all ends of a junction are level. The
// direction is reversed for a street that finishes here, which also puts right on the matching
// side. The street needs at least one sample.
EndFrame FrameOf(const StreetGraph& graph, const JunctionSite& site, const StreetEnd& end) {
    const Street& street = graph.streets[size_t(end.street)];
    const CentreSample& s = end.atStart ? street.samples.front() : street.samples.back();
    EndFrame f;
    f.centre = glm::vec3(s.position.x, site.centre.y, s.position.z);
    f.away = end.atStart ? s.direction : -s.direction;
    f.right = Perp(f.away);
    f.half = street.type->HalfRoad();
    f.total = street.type->HalfTotal();
    return f;
}

// Solves p + d*t = q + e*u. Both directions point out of the junction, so a crossing inside it has
// negative t and u: from (10,3) along (1,0) and (3,10) along (0,1), both are -7 and the lines meet
// at (3,3). Nearly parallel lines give nothing.
std::optional<glm::vec2> Meet(glm::vec2 p, glm::vec2 d, glm::vec2 q, glm::vec2 e) {
    float den = Cross(d, e);
    if (std::abs(den) < 1e-4f) return std::nullopt;
    float t = Cross(q - p, e) / den;
    float u = Cross(q - p, d) / den;
    if (t > 0.5f || u > 0.5f) return std::nullopt;  // they meet out in the roads, not here
    return p + d * t;
}

// A rounded corner from a (heading out along da) to b (heading out along db).
// The curve bulges half way towards where the two kerb lines meet, so that a
// car turning from the kerbside lane straight at the next lane stays off it.
std::vector<glm::vec2> Corner(glm::vec2 a, glm::vec2 da, glm::vec2 b, glm::vec2 db) {
    glm::vec2 mid = (a + b) * 0.5f;
    // The control point of a quadratic curve. Without a meeting point it stays at mid and the
    // corner becomes a straight line. In the example at Meet, mid is (6.5,6.5) and q about
    // (5.98,5.98).
    glm::vec2 q = glm::mix(mid, Meet(a, da, b, db).value_or(mid), kCornerBulge);
    std::vector<glm::vec2> points;
    // Gives kCornerSteps + 1 points, both ends included, so the inner and outer curves of a corner
    // can be paired by index.
    for (int k = 0; k <= kCornerSteps; ++k) {
        float t = float(k) / float(kCornerSteps);
        points.push_back((1 - t) * (1 - t) * a + 2 * (1 - t) * t * q + t * t * b);
    }
    return points;
}

glm::vec3 At(glm::vec2 p, float y) {
    return {p.x, y, p.y};
}

glm::vec2 Uv(glm::vec2 p) {
    return p / kTexture;
}

}  // namespace

void MeshJunctions(CityContext& city) {
    const StreetGraph& graph = city.graph;
    const Terrain& terrain = city.terrain;
    CityModel& model = city.model;
    for (const JunctionSite& site : graph.junctions) {
        const size_t n = site.ends.size();
        const glm::vec2 c = Flat(site.centre);
        const float y = site.centre.y;
        MeshBuilder draw(model.Draw(c, Material::Street));
        MeshBuilder road(model.Solid(c, SolidKind::Carriageway));
        MeshBuilder walk(model.Solid(c, SolidKind::Walk));
        Colour paving = PaletteOf(terrain.DistrictAt(c).style).paving;
        std::vector<EndFrame> frames;
        for (const StreetEnd& end : site.ends)
            frames.push_back(FrameOf(graph, site, end));

        std::vector<glm::vec2> outline;
        for (size_t i = 0; i < n; ++i) {
            const EndFrame& a = frames[i];
            const EndFrame& b = frames[(i + 1) % n];
            glm::vec2 ac = Flat(a.centre), bc = Flat(b.centre);
            outline.push_back(ac + a.right * a.half);
            glm::vec2 left = ac - a.right * a.half;
            // A lone end has no neighbour to round a corner to, so it adds just the two edges of
            // its road and gets no sidewalk.
            if (n == 1) {
                outline.push_back(left);
                break;
            }
            std::vector<glm::vec2> inner = Corner(left, a.away, bc + b.right * b.half, b.away);
            // The last point is left out because the next end adds the same one as its right edge.
            // Four ends thus give 4 * (1 + 8) = 36 outline points.
            outline.insert(outline.end(), inner.begin(), inner.end() - 1);
            std::vector<glm::vec2> outer =
                Corner(ac - a.right * a.total, a.away, bc + b.right * b.total, b.away);
            // Sidewalk round the corner, its kerb and its outer skirt.
            std::vector<glm::vec3> in3, out3, inLow, outLow;
            std::vector<glm::vec2> inUv, outUv;
            for (size_t k = 0; k < inner.size(); ++k) {
                in3.push_back(At(inner[k], y + kKerbHeight));
                out3.push_back(At(outer[k], y + kKerbHeight));
                inLow.push_back(At(inner[k], y - 0.2f));
                outLow.push_back(At(outer[k], y - kSkirt));
                inUv.push_back(Uv(inner[k]));
                outUv.push_back(Uv(outer[k]));
            }
            // Streets without a sidewalk have equal half and total widths; if both sides are like
            // that, the strip would have no width and is skipped.
            if (a.total > a.half + 0.01f || b.total > b.half + 0.01f) {
                draw.Strip(in3, out3, {0, 1, 0}, paving, &inUv, &outUv);
                walk.Strip(in3, out3, {0, 1, 0}, paving);
            }
            // The kerb faces the junction's centre and reaches 0.2 below the asphalt, so no gap
            // shows at its foot. The skirt faces outwards and is only drawn, while the kerb is
            // solid too.
            for (size_t k = 1; k < inner.size(); ++k) {
                glm::vec2 mid = (inner[k] + inner[k - 1]) * 0.5f;
                glm::vec2 toward = glm::normalize(c - mid);
                glm::vec3 kerb[4] = {inLow[k - 1], inLow[k], in3[k], in3[k - 1]};
                draw.Quad(kerb, {toward.x, 0, toward.y}, colours::kKerb);
                walk.Quad(kerb, {toward.x, 0, toward.y}, colours::kKerb);
                glm::vec2 midOut = (outer[k] + outer[k - 1]) * 0.5f;
                glm::vec2 away = glm::normalize(midOut - c);
                glm::vec3 skirt[4] = {outLow[k - 1], outLow[k], out3[k], out3[k - 1]};
                draw.Quad(skirt, {away.x, 0, away.y}, Shade(paving, 0.8f));
            }
        }
        // The junction's own asphalt, a fan from its centre.
        for (size_t k = 0; k < outline.size(); ++k) {
            // The wrap joins the last point to the first. The fan covers the junction properly
            // only while the centre can see every outline point.
            glm::vec2 p = outline[k], q = outline[(k + 1) % outline.size()];
            draw.Tri(At(c, y), At(p, y), At(q, y), {0, 1, 0}, colours::kAsphalt, Uv(c), Uv(p),
                     Uv(q));
            road.Tri(At(c, y), At(p, y), At(q, y), {0, 1, 0}, colours::kAsphalt);
        }
    }
}

}  // namespace city
