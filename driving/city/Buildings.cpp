/*
 * Walks along the streets and sets a building wherever a footprint fits. PlaceBuildings first
 * marks roads, junctions and lots in the occupancy grid, then has the landmarks placed, then runs
 * Frontage once for each side of a street. Frontage draws a size from the district's StyleRule,
 * asks Buildable whether the ground is usable and free, and hands a filled BuildingSpec to
 * BuildMass. The grid and the random generator in CityContext are shared throughout, so the order
 * of the streets and of the random draws decides the result.
 */
#include <algorithm>
#include <cmath>

#include "driving/city/BuildingMass.h"
#include "driving/city/Generators.h"
#include "driving/city/Landmarks.h"
#include "driving/city/Palette.h"

namespace city {
namespace {

// Lengths are in metres, and each Min/Max pair is a range for one random draw per building. RuleOf
// fills the fields by position, so moving or inserting a field changes what the numbers there
// mean.
struct StyleRule {
    float setback;  // from the back of the sidewalk
    float widthMin, widthMax;
    float depthMin, depthMax;
    float gapMin, gapMax;
    int floorsMin, floorsMax;
    float floorHeight;
    float shopHeight;
    float shopChance;
};

const StyleRule& RuleOf(Style style) {
    static const StyleRule towers{1.0f, 22, 38, 18, 32, 2, 6, 6, 30, 3.6f, 4.8f, 1.0f};
    static const StyleRule oldtown{0.0f, 7, 13, 10, 15, 0, 0.4f, 2, 4, 3.2f, 3.6f, 0.8f};
    static const StyleRule harbour{3.0f, 24, 46, 16, 28, 4, 10, 1, 2, 5.0f, 5.0f, 1.0f};
    static const StyleRule suburb{6.0f, 9, 12, 8, 11, 5, 9, 0, 1, 3.0f, 3.0f, 1.0f};
    static const StyleRule industrial{5.0f, 28, 50, 20, 34, 6, 12, 0, 1, 5.0f, 5.0f, 1.0f};
    switch (style) {
        case Style::Towers:
            return towers;
        case Style::OldTown:
            return oldtown;
        case Style::Harbour:
            return harbour;
        case Style::Industrial:
            return industrial;
        // Frontage skips parks before it asks for a rule, so sharing the suburb's numbers only
        // keeps the switch complete.
        case Style::Suburb:
        case Style::Park:
            return suburb;
    }
    return suburb;
}

// The sign of the offset picks the side of the street: positive goes the way Perp points, negative
// the other way.
glm::vec2 LineAt(const Street& street, float d, float offset) {
    CentreSample s = street.At(d);
    return Flat(s.position) + Perp(s.direction) * offset;
}

// Tests the corners and the centre one by one, then the whole footprint against the grid. A
// refused point returns at once with lowest and highest half gathered, so use them only after a
// true result.
bool Buildable(CityContext& city, const glm::vec2 q[4], Style style, float& lowest,
               float& highest) {
    lowest = 1e30f, highest = -1e30f;
    glm::vec2 centre = (q[0] + q[1] + q[2] + q[3]) * 0.25f;
    for (const glm::vec2& p : {q[0], q[1], q[2], q[3], centre}) {
        if (city.terrain.IsSea(p) || city.terrain.EdgeDepth(p) > 0.0f) return false;
        if (city.terrain.DistrictAt(p).style != style) return false;
        if (city.ground.LotAt(p)) return false;
        float h = city.ground.Height(p);
        lowest = std::min(lowest, h), highest = std::max(highest, h);
    }
    // The building gets one ground level, so steep sites are refused: corners at 2 m and 8 m
    // differ by 6 m and fail.
    if (highest - lowest > 5.0f) return false;
    return city.occupancy.QuadFree(q);
}

int TowerFloors(CityContext& city, glm::vec2 p, const StyleRule& rule) {
    // The towers rise towards the heart of downtown.
    glm::vec2 heart(0.0f, 250.0f);
    // If the plan has several spires the last one counts; with none, the fixed point above stays
    // the centre.
    for (const Landmark& l : city.plan.landmarks)
        if (l.kind == "spire") heart = l.at;
    // Falls from 1 at the heart to 0 at 330 m. Halfway, at 165 m, a span of 24 floors with a draw
    // of 0.8 gives 24 * 0.5 * 0.8 = 9.6; with 1.0 added that is cut to 10, so the tower gets 6 +
    // 10 = 16 floors.
    float falloff = std::clamp(1.0f - glm::length(p - heart) / 330.0f, 0.0f, 1.0f);
    float span = float(rule.floorsMax - rule.floorsMin);
    return rule.floorsMin +
           int(span * falloff * city.rng.Range(0.45f, 1.0f) + city.rng.Range(0, 3));
}

void Frontage(CityContext& city, const Street& street, float side) {
    const float length = street.Length();
    const RoadType& type = *street.type;
    float d = 2.0f;
    // Each way through the body must move d on, or the loop would not end: 10 m in a park, width
    // plus gap after a building, 3 m after a failure.
    while (d < length - 6.0f) {
        glm::vec2 here = LineAt(street, d, side * (type.HalfTotal() + 2.0f));
        Style style = city.terrain.DistrictAt(here).style;
        if (style == Style::Park) {
            d += 10.0f;
            continue;
        }
        const StyleRule& rule = RuleOf(style);
        float width = city.rng.Range(rule.widthMin, rule.widthMax);
        float depth = city.rng.Range(rule.depthMin, rule.depthMax);
        bool placed = false;
        // A refused footprint is tried again smaller from the same d. A tower 30 m wide goes to 21
        // m, then 14.7 m, which is below 22 * 0.7 = 15.4 m and ends the tries.
        for (int attempt = 0; attempt < 3 && !placed; ++attempt) {
            float w = std::min(width, length - d - 2.0f);
            if (w < rule.widthMin * 0.7f) break;
            // MarkStreets blocks 0.3 m beyond the sidewalk, so the extra 0.7 m keeps a front with
            // no setback clear of the marked strip.
            float front = side * (type.HalfTotal() + rule.setback + 0.7f);
            glm::vec2 a = LineAt(street, d, front), b = LineAt(street, d + w, front);
            glm::vec2 u = glm::normalize(b - a);
            // Perp alone gives the same hand on both sides of the street; multiplying by side
            // makes the depth grow outwards on either.
            glm::vec2 n = Perp(u) * side;  // away from the road
            glm::vec2 q[4];
            // Corners in order front-left, front-right, back-right, back-left as seen
            // from the street.
            if (side > 0) {
                q[0] = b, q[1] = a, q[2] = a + n * depth, q[3] = b + n * depth;
            } else {
                q[0] = a, q[1] = b, q[2] = b + n * depth, q[3] = a + n * depth;
            }
            float lowest, highest;
            if (Buildable(city, q, style, lowest, highest)) {
                BuildingSpec spec;
                for (int k = 0; k < 4; ++k)
                    spec.corners[k] = q[k];
                spec.style = style;
                float frontHeight = std::max(city.ground.Height(q[0]), city.ground.Height(q[1]));
                // The higher of the front corners and the road decides, so the entrance is not
                // sunk below the street where the ground dips or the road is raised.
                spec.ground = std::max(frontHeight, street.At(d + w * 0.5f).position.y) + 0.15f;
                spec.lowest = lowest;
                spec.floorHeight = rule.floorHeight;
                spec.floors = style == Style::Towers ? TowerFloors(city, q[0], rule)
                                                     : city.rng.Int(rule.floorsMin, rule.floorsMax);
                spec.shopHeight = city.rng.Chance(rule.shopChance) ? rule.shopHeight : 0.0f;
                // Without a shop the ground storey becomes an ordinary floor. In the old town, 2
                // floors over a 3.6 m shop become 3 floors of 3.2 m.
                if (spec.shopHeight == 0.0f) spec.floors += 1;
                const DistrictPalette& palette = PaletteOf(style);
                spec.wall = palette.walls[city.rng.Int(0, 5)];
                spec.roof = palette.pitched[city.rng.Int(0, 2)];
                switch (style) {
                    case Style::Towers:
                        spec.roofKind = 0;
                        spec.setback = spec.floors > 14 ? city.rng.Range(2.0f, 4.0f) : 0.0f;
                        // The chance is drawn only above 20 floors. Adding, removing or reordering
                        // draws shifts the shared random sequence, and with it the buildings that
                        // follow.
                        spec.crown = spec.floors > 20 && city.rng.Chance(0.4f);
                        break;
                    case Style::OldTown:
                        spec.roofKind = city.rng.Chance(0.65f) ? 1 : 2;
                        break;
                    case Style::Harbour:
                        spec.roofKind = city.rng.Chance(0.6f) ? 4 : 0;
                        break;
                    case Style::Industrial:
                        spec.roofKind = city.rng.Chance(0.45f) ? 3 : 0;
                        break;
                    default:
                        spec.roofKind = city.rng.Chance(0.6f) ? 1 : 2;
                        break;
                }
                BuildMass(city, spec);
                city.model.buildings[int(style)]++;
                // Buildable sees earlier buildings only through these marks, so this must happen
                // before the next footprint is tested, on this street or a crossing one.
                city.occupancy.MarkQuad(q);
                if (style == Style::Suburb) SuburbGarden(city, q, spec.ground);
                d += w + city.rng.Range(rule.gapMin, rule.gapMax);
                placed = true;
            } else {
                width *= 0.7f;
                depth *= 0.75f;
            }
        }
        if (!placed) d += 3.0f;
    }
}

void MarkStreets(CityContext& city) {
    for (const Street& street : city.graph.streets) {
        float half = street.type->HalfTotal() + 0.3f;
        // Neighbouring quads share the edge at their common sample, so the strip has no gaps in
        // bends. A street with fewer than two samples marks nothing.
        for (size_t i = 1; i < street.samples.size(); ++i) {
            const CentreSample& a = street.samples[i - 1];
            const CentreSample& b = street.samples[i];
            glm::vec2 ra = Perp(a.direction) * half, rb = Perp(b.direction) * half;
            glm::vec2 q[4] = {Flat(a.position) - ra, Flat(a.position) + ra, Flat(b.position) + rb,
                              Flat(b.position) - rb};
            city.occupancy.MarkQuad(q);
        }
    }
    for (const JunctionSite& site : city.graph.junctions)
        city.occupancy.MarkDisc(Flat(site.centre), site.LimitRadius() + 3.0f);
    for (const Lot& lot : city.plan.lots)
        city.occupancy.MarkPolygon(lot.area);
}

}  // namespace

void PlaceBuildings(CityContext& city) {
    // The marks must be in place before any Frontage call, or buildings could stand on roads and
    // junctions.
    MarkStreets(city);
    for (const Landmark& landmark : city.plan.landmarks)
        PlaceLandmark(city, landmark);
    for (const Street& street : city.graph.streets) {
        Frontage(city, street, 1.0f);
        Frontage(city, street, -1.0f);
    }
}

}  // namespace city
