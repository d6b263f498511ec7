/*
 * Turns the laid-out streets into drawn and solid meshes. MeshStreets cuts each street where it
 * passes from one block to another, and each piece writes into the meshes of its own block. Road
 * surfaces, kerbs, walls and paint are Bands lying flat or Faces standing upright, swept along the
 * centre samples at a signed offset, positive to the right of the street's heading, with heights
 * counted from the road surface. Paint is laid for the whole street and then shared out among the
 * blocks. The street graph must be built beforehand, since samples, lifts and junction indices are
 * read from it.
 */
#include <algorithm>
#include <cmath>

#include "driving/city/Generators.h"
#include "driving/city/Geometry.h"
#include "driving/city/MeshBuilder.h"
#include "driving/city/Palette.h"

namespace city {
namespace {

// Walks and raised medians stand at this height too. StreetProps.cpp writes the same 0.15 by hand
// for the feet of lamps, trees and signs, so a change here must be made there as well.
constexpr float kKerbHeight = 0.15f;
constexpr float kKerbTop = 0.3f;  // width of the kerb stone
constexpr float kSkirt = 1.5f;    // how far sides reach down under the ground
// Without this gap, paint and asphalt would share a plane and flicker against each other.
constexpr float kPaint = 0.03f;   // markings stand this far above the asphalt
constexpr float kLine = 0.13f;    // width of painted lines
constexpr float kDeck = 1.1f;     // bridge deck thickness
// Barriers, rails and parapets stop this far from a street's ends, where it
// opens into a crossing, so that a car turning in has room to swing; not
// where the deck already stands high.
constexpr float kBarrierClear = 5.0f;
constexpr float kBarrierLiftKept = 1.5f;
constexpr float kTexture = 6.0f;  // metres per repeat of the grain texture
constexpr glm::vec3 kUp{0, 1, 0};

// Mapped from world x and z rather than from the street, so the grain runs on without a seam
// between neighbouring bands and across block cuts. A point at x = 9 gets u = 1.5.
glm::vec2 WorldUv(glm::vec3 p) {
    return {p.x / kTexture, p.z / kTexture};
}

// A point o metres to the side of the centre and dy above it. The road has no camber: both edges
// take the height of the centre sample.
glm::vec3 Offset(const CentreSample& s, float o, float dy = 0.0f) {
    glm::vec2 r = Perp(s.direction);
    return s.position + glm::vec3(r.x * o, dy, r.y * o);
}

// A run of samples cut into the pieces that share one block, so each piece
// goes into the mesh of the block it lies in.
template <class F>
void ByBlock(const CityModel& model, const std::vector<CentreSample>& samples, F f) {
    // Fewer than two samples give no piece at all, as there is nothing to sweep along.
    size_t start = 0;
    while (start + 1 < samples.size()) {
        BlockKey key = model.KeyOf(Flat(samples[start].position));
        size_t end = start + 1;
        // Stops at the first sample in another block, or at the last sample of the run. That
        // sample still belongs to this piece, so the strip that crosses the block edge is drawn
        // once, by the block it starts in.
        while (end + 1 < samples.size() && model.KeyOf(Flat(samples[end].position)) == key)
            ++end;
        std::vector<CentreSample> piece(samples.begin() + long(start),
                                        samples.begin() + long(end) + 1);
        f(piece, Flat(samples[start].position));
        // The next piece begins on the sample this one ended with; starting one later would leave
        // a gap of about 2 m in the road.
        start = end;
    }
}

// The part of a piece of street where barriers stand.
std::vector<CentreSample> Barriered(const std::vector<CentreSample>& piece, float length) {
    // On a 40 m street this keeps the samples from 5 m to 35 m, plus those at either end where the
    // lift is at least 1.5 m. On a street under 10 m only the lift can keep a sample. The result
    // may hold one sample or none, so callers check for two before building on it.
    std::vector<CentreSample> kept;
    for (const CentreSample& c : piece)
        if (c.lift >= kBarrierLiftKept ||
            (c.distance >= kBarrierClear && c.distance <= length - kBarrierClear))
            kept.push_back(c);
    return kept;
}

// A strip lying between offsets o0 and o1, dy above the road. Pass a downward `up` for a surface
// seen from below, as the deck's underside does.
void Band(MeshBuilder& mesh, const std::vector<CentreSample>& s, float o0, float o1, float dy,
          Colour colour, glm::vec3 up = kUp) {
    std::vector<glm::vec3> a, b;
    std::vector<glm::vec2> ua, ub;
    for (const CentreSample& c : s) {
        a.push_back(Offset(c, o0, dy));
        b.push_back(Offset(c, o1, dy));
        ua.push_back(WorldUv(a.back()));
        ub.push_back(WorldUv(b.back()));
    }
    mesh.Strip(a, b, up, colour, &ua, &ub);
}

// An upright face along offset o between heights y0 and y1 above the centre,
// facing towards `side` (+1 right, -1 left).
void Face(MeshBuilder& mesh, const std::vector<CentreSample>& s, float o, float y0, float y1,
          float side, Colour colour, const std::vector<float>* bottoms = nullptr) {
    for (size_t i = 1; i < s.size(); ++i) {
        glm::vec3 a0 = Offset(s[i - 1], o, y0), a1 = Offset(s[i], o, y0);
        if (bottoms) {
            a0.y = (*bottoms)[i - 1];
            a1.y = (*bottoms)[i];
        }
        glm::vec3 b0 = Offset(s[i - 1], o, y1), b1 = Offset(s[i], o, y1);
        // The quad is flat shaded with the direction of its later sample, so a curve shows one
        // normal for each step.
        glm::vec2 r = Perp(s[i].direction) * side;
        glm::vec3 p[4] = {a0, a1, b1, b0};
        // Height is added to v because x and z alone would give the top and bottom edges the same
        // coordinates and smear the grain.
        glm::vec2 uv[4] = {WorldUv(a0) + glm::vec2(0, a0.y / kTexture),
                           WorldUv(a1) + glm::vec2(0, a1.y / kTexture),
                           WorldUv(b1) + glm::vec2(0, b1.y / kTexture),
                           WorldUv(b0) + glm::vec2(0, b0.y / kTexture)};
        mesh.Quad(p, glm::vec3(r.x, 0, r.y), colour, uv);
    }
}

// Dashes along offset o: `on` metres painted, `off` metres bare.
void Dashes(MeshBuilder& mesh, const Street& street, float o, float on, float off, Colour colour,
            float width = kLine) {
    float length = street.Length();
    // The first dash starts 2 m in, and a dash that would reach into the last 2 m is dropped whole
    // rather than shortened. With 3 m on, 5 m off and a 30 m street, dashes start at 2, 10 and 18;
    // one at 26 would end at 29, beyond 28.
    for (float d = 2.0f; d + on < length - 2.0f; d += on + off) {
        std::vector<CentreSample> piece;
        // Sampled each 2 m so that the dash bends with the road. The strict test leaves the end
        // point to the push after the loop: a 3 m dash at 10 takes 10, 12 and 13, with no doubled
        // point.
        for (float t = d; t < d + on; t += 2.0f)
            piece.push_back(street.At(t));
        piece.push_back(street.At(d + on));
        Band(mesh, piece, o - width * 0.5f, o + width * 0.5f, kPaint, colour);
    }
}

void SolidLine(MeshBuilder& mesh, const std::vector<CentreSample>& s, float o, Colour colour,
               float width = kLine) {
    Band(mesh, s, o - width * 0.5f, o + width * 0.5f, kPaint, colour);
}

Colour PavingAt(const Terrain& terrain, glm::vec3 p) {
    return PaletteOf(terrain.DistrictAt(Flat(p)).style).paving;
}

// Dead ends and places where just two roads meet get no zebra. The index must be a real junction,
// as it is not checked, and a street's from and to start out as -1.
bool JunctionHasCrossing(const StreetGraph& graph, int junction) {
    return graph.junctions[size_t(junction)].ends.size() >= 3;
}

// Zebra stripes and the stop line at one end of a street. `fromEnd` counts
// from the junction into the road.
void Crossing(MeshBuilder& mesh, const Street& street, bool atStart) {
    const RoadType& type = *street.type;
    const float length = street.Length();
    // Lets both ends share the same distances: on a 50 m street, 1.5 from the junction is 1.5 at
    // the start and 48.5 at the end.
    auto at = [&](float fromEnd) { return street.At(atStart ? fromEnd : length - fromEnd); };
    const float half = type.HalfRoad() - 0.4f;
    // Stripes 0.55 m wide, with gaps as wide, laid from the left edge. For a half road of 4 m the
    // limit is 3.6, so stripes start at -3.6, -2.5 and so on up to 3.0, seven in all.
    for (float o = -half; o + 0.5f <= half; o += 1.1f) {
        std::vector<CentreSample> piece = {at(1.5f), at(3.0f), at(4.5f)};
        Band(mesh, piece, o, o + 0.55f, kPaint, colours::kWhitePaint);
    }
    // The stop line spans the lanes that arrive here: on the left of the street's own
    // heading at its start, on the right at its end.
    std::vector<CentreSample> line = {at(5.6f), at(6.1f)};
    float inner = type.median * 0.5f, outer = type.HalfRoad() - 0.2f;
    if (atStart)
        Band(mesh, line, -outer, -inner, kPaint, colours::kWhitePaint);
    else
        Band(mesh, line, inner, outer, kPaint, colours::kWhitePaint);
}

// Runs over the whole street rather than a piece, because dashes and crossings are placed by
// distance from its ends; cut by block, the dash pattern would start afresh at each edge.
void Markings(MeshBuilder& mesh, const Street& street, const StreetGraph& graph) {
    const RoadType& type = *street.type;
    const auto& s = street.samples;
    const float half = type.HalfRoad();
    if (type.median <= 0.0f && type.centreLine) {
        if (type.lanesEachWay >= 2) {
            // Two 0.13 m lines centred 0.15 m either side leave 0.17 m of bare asphalt between
            // them.
            SolidLine(mesh, s, -0.15f, colours::kYellowPaint);
            SolidLine(mesh, s, 0.15f, colours::kYellowPaint);
        } else {
            Dashes(mesh, street, 0.0f, 3.0f, 5.0f, colours::kWhitePaint);
        }
    }
    // Dividers between lanes of the same direction, so one lane each way has none. With a 2 m
    // median and three lanes of 3.5 m they lie at 4.5 and 8.0 on both sides.
    for (int k = 1; k < type.lanesEachWay; ++k) {
        float o = type.median * 0.5f + type.laneWidth * float(k);
        Dashes(mesh, street, o, 3.0f, 6.0f, colours::kWhitePaint);
        Dashes(mesh, street, -o, 3.0f, 6.0f, colours::kWhitePaint);
    }
    // Edge lines go on wide roads and on roads with no walk, where no kerb marks the edge.
    if (type.lanesEachWay >= 2 || type.sidewalk <= 0.0f) {
        SolidLine(mesh, s, half - 0.4f, colours::kWhitePaint);
        SolidLine(mesh, s, -(half - 0.4f), colours::kWhitePaint);
        if (type.median > 0.0f) {
            SolidLine(mesh, s, type.median * 0.5f + 0.3f, colours::kYellowPaint);
            SolidLine(mesh, s, -(type.median * 0.5f + 0.3f), colours::kYellowPaint);
        }
    }
    if (JunctionHasCrossing(graph, street.from)) Crossing(mesh, street, true);
    if (JunctionHasCrossing(graph, street.to)) Crossing(mesh, street, false);
}

void Median(MeshBuilder& mesh, MeshBuilder& solid, const std::vector<CentreSample>& piece,
            const RoadType& type, float length) {
    const float m = type.median * 0.5f;
    // With guard rails the median is a level strip with a wall on it; otherwise it is a raised
    // island with kerbs.
    if (type.guardRails) {
        // A concrete barrier down the middle of the fast road.
        Band(mesh, piece, -m, m, 0.0f, colours::kAsphaltWorn);
        const std::vector<CentreSample> s = Barriered(piece, length);
        // The worn strip is already laid by now, so the median is still surfaced where the wall is
        // left out near a street's end.
        if (s.size() < 2) return;
        Face(mesh, s, -0.3f, 0.0f, 0.8f, -1, colours::kConcrete);
        Face(mesh, s, 0.3f, 0.0f, 0.8f, 1, colours::kConcrete);
        Band(mesh, s, -0.3f, 0.3f, 0.8f, Shade(colours::kConcrete, 1.1f));
        // Solid faces start 0.2 m under the surface, so that they overlap the road instead of just
        // touching it.
        Face(solid, s, -0.3f, -0.2f, 0.8f, -1, colours::kConcrete);
        Face(solid, s, 0.3f, -0.2f, 0.8f, 1, colours::kConcrete);
        Band(solid, s, -0.3f, 0.3f, 0.8f, colours::kConcrete);
        return;
    }
    const std::vector<CentreSample>& s = piece;
    Colour top = type.medianTrees ? colours::kGrass : Shade(colours::kKerb, 0.95f);
    Band(mesh, s, -m, m, kKerbHeight, top);
    Face(mesh, s, -m, 0.0f, kKerbHeight, -1, colours::kKerb);
    Face(mesh, s, m, 0.0f, kKerbHeight, 1, colours::kKerb);
    Band(solid, s, -m, m, kKerbHeight, top);
    Face(solid, s, -m, -0.2f, kKerbHeight, -1, top);
    Face(solid, s, m, -0.2f, kKerbHeight, 1, top);
}

void Sides(MeshBuilder& mesh, MeshBuilder& walk, MeshBuilder& solid, const Terrain& terrain,
           const std::vector<CentreSample>& s, const RoadType& type, float length) {
    const std::vector<CentreSample> barriered = Barriered(s, length);
    const bool barriers = barriered.size() >= 2;
    const float half = type.HalfRoad();
    const float total = type.HalfTotal();
    // Judged by the piece's two end samples, and for the piece as a whole: it gets either deck
    // sides and parapets or ground skirts, not a mix.
    const bool bridge = s.front().lift > 0.3f || s.back().lift > 0.3f;
    // One colour for the piece, from the district under its first sample, even if the piece runs
    // on into another district.
    Colour paving = PavingAt(terrain, s.front().position);
    for (float side : {-1.0f, 1.0f}) {
        if (type.sidewalk > 0.0f) {
            // The kerb faces the road, hence -side; the outer faces further down use side.
            Face(mesh, s, side * half, 0.0f, kKerbHeight, -side, colours::kKerb);
            Band(mesh, s, side * half, side * (half + kKerbTop), kKerbHeight, colours::kKerb);
            Band(mesh, s, side * (half + kKerbTop), side * total, kKerbHeight, paving);
            // The solid walk needs no separate kerb stone, so a single band spans from the road
            // edge to the outer edge.
            Face(walk, s, side * half, -0.2f, kKerbHeight, -side, colours::kKerb);
            Band(walk, s, side * half, side * total, kKerbHeight, paving);
        }
        // Outer walls must rise to whatever surface meets them: the walk's top, or the bare road
        // edge if there is no walk.
        float outerTop = type.sidewalk > 0.0f ? kKerbHeight : 0.0f;
        if (bridge) {
            // Parapet on the outer edge; the deck's side and underside.
            float o = side * (total - 0.15f);
            // Drawn for the full piece, even where the parapet is held back, so the deck's side
            // stays closed right up to the junction. The parapet is 0.3 m thick with its outside
            // flush with the deck: for a half width of 6 m it spans 5.7 to 6.0.
            Face(mesh, s, side * total, -kDeck, outerTop, side, colours::kConcrete);
            if (barriers) {
                const std::vector<CentreSample>& b = barriered;
                Face(mesh, b, o + side * 0.15f, outerTop, outerTop + 1.0f, side,
                     colours::kConcrete);
                Face(mesh, b, o - side * 0.15f, outerTop, outerTop + 1.0f, -side,
                     colours::kConcrete);
                Band(mesh, b, o - 0.15f, o + 0.15f, outerTop + 1.0f,
                     Shade(colours::kConcrete, 1.1f));
                Face(solid, b, o, outerTop, outerTop + 1.0f, -side, colours::kConcrete);
                Face(solid, b, o + side * 0.15f, outerTop, outerTop + 1.0f, side,
                     colours::kConcrete);
            }
        } else {
            // Reaches well below the road so that no gap shows where the ground dips away from its
            // edge.
            Face(mesh, s, side * total, -kSkirt, outerTop, side, Shade(paving, 0.8f));
        }
        // Bridges have the parapet instead, so the rail is left out there.
        if (type.guardRails && !bridge && barriers) {
            const std::vector<CentreSample>& b = barriered;
            float o = side * (total - 0.4f);
            Band(mesh, b, o - 0.05f, o + 0.05f, 0.75f, Rgb(0xb9bcc0));
            Face(mesh, b, o + side * 0.05f, 0.45f, 0.75f, side, Rgb(0xa9adb2));
            Face(mesh, b, o - side * 0.05f, 0.45f, 0.75f, -side, Rgb(0xc9ccd0));
            Face(solid, b, o, 0.0f, 0.8f, -side, colours::kConcrete);
        }
    }
    // Closes the deck from below, for anyone looking up from underneath.
    if (bridge) Band(mesh, s, -total, total, -kDeck, Shade(colours::kConcrete, 0.7f), -kUp);
}

// Piers under the raised part of a street.
void Piers(CityModel& model, const Street& street, const Terrain& terrain) {
    const RoadType& type = *street.type;
    const float spacing = 26.0f;
    // Starting half a spacing in keeps piers away from the ends: a 100 m street tries 13, 39, 65
    // and 91.
    for (float d = spacing * 0.5f; d < street.Length(); d += spacing) {
        CentreSample s = street.At(d);
        if (s.lift < 2.5f) continue;
        float deck = s.position.y - kDeck;
        for (float o : {-type.HalfRoad() * 0.55f, type.HalfRoad() * 0.55f}) {
            glm::vec3 p = Offset(s, o);
            // The foot goes half a metre into the ground so that it does not hang free on a slope.
            // Over the sea, Height gives the sea floor, and the piers reach down to it.
            float ground = terrain.Height(Flat(p)) - 0.5f;
            float height = deck - ground;
            float yaw = std::atan2(s.direction.x, s.direction.y) * 57.2958f;
            // Box takes half sizes around its centre. With the road at 6 m over ground at 0, the
            // deck's underside is at 4.9, the foot at -0.5, the height 5.4 and the centre at 2.2.
            glm::vec3 centre(p.x, ground + height * 0.5f, p.z);
            MeshBuilder(model.Draw(Flat(p), Material::Plain))
                .Box(centre, {0.8f, height * 0.5f, 1.1f}, yaw, colours::kConcrete);
            MeshBuilder(model.Solid(Flat(p), SolidKind::Solid))
                .Box(centre, {0.8f, height * 0.5f, 1.1f}, yaw, colours::kConcrete, true);
        }
        // A cross beam carries the deck.
        glm::vec3 c = Offset(s, 0.0f, -kDeck - 0.4f);
        // The beam's centre is 0.4 m under the deck and its half height is 0.4, so its top just
        // meets the underside.
        float yaw = std::atan2(s.direction.x, s.direction.y) * 57.2958f;
        MeshBuilder(model.Draw(Flat(c), Material::Plain))
            .Box(c, {type.HalfRoad() * 0.75f, 0.4f, 0.9f}, yaw, Shade(colours::kConcrete, 0.9f));
    }
}

}  // namespace

void MeshStreets(CityContext& city) {
    const StreetGraph& graph = city.graph;
    const Terrain& terrain = city.terrain;
    CityModel& model = city.model;
    for (const Street& street : graph.streets) {
        const RoadType& type = *street.type;
        ByBlock(model, street.samples,
                [&](const std::vector<CentreSample>& piece, glm::vec2 where) {
                    MeshBuilder mesh(model.Draw(where, Material::Street));
                    MeshBuilder road(model.Solid(where, SolidKind::Carriageway));
                    MeshBuilder walk(model.Solid(where, SolidKind::Walk));
                    MeshBuilder solid(model.Solid(where, SolidKind::Solid));
                    const float half = type.HalfRoad();
                    const float m = type.median * 0.5f;
                    // A median splits the asphalt in two, and Median fills the space between. The
                    // solid carriageway is split likewise, so the median does not count as road.
                    if (m > 0.0f) {
                        Band(mesh, piece, -half, -m, 0.0f, colours::kAsphalt);
                        Band(mesh, piece, m, half, 0.0f, colours::kAsphalt);
                        Band(road, piece, -half, -m, 0.0f, colours::kAsphalt);
                        Band(road, piece, m, half, 0.0f, colours::kAsphalt);
                        Median(mesh, solid, piece, type, street.Length());
                    } else {
                        Band(mesh, piece, -half, half, 0.0f, colours::kAsphalt);
                        Band(road, piece, -half, half, 0.0f, colours::kAsphalt);
                    }
                    Sides(mesh, walk, solid, terrain, piece, type, street.Length());
                });
        // Markings are cut by distance, not by block; a dash on a block edge
        // goes to the block where it starts.
        engine::MeshData paint;
        // Paint goes into a scratch mesh first, because a builder writes to one mesh and the
        // markings cross blocks.
        MeshBuilder paintMesh(paint);
        Markings(paintMesh, street, graph);
        // Each triangle goes to the block of its first corner and takes its own three vertices
        // along, since neighbours that shared them may land in another block's mesh.
        for (size_t t = 0; t + 2 < paint.indices.size(); t += 3) {
            glm::vec3 a = paint.positions[paint.indices[t]];
            engine::MeshData& target = model.Draw(Flat(a), Material::Street);
            // Read before the corners are added, so that the new indices point at them and not at
            // vertices already in the block.
            uint32_t base = uint32_t(target.positions.size());
            for (int k = 0; k < 3; ++k) {
                uint32_t i = paint.indices[t + size_t(k)];
                target.positions.push_back(paint.positions[i]);
                target.normals.push_back(paint.normals[i]);
                target.colours.push_back(paint.colours[i]);
                target.uvs.push_back(paint.uvs[i]);
                target.indices.push_back(base + uint32_t(k));
            }
        }
        Piers(model, street, terrain);
    }
}

}  // namespace city
