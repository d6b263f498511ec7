/*
 * Lofts a car's body into meshes: cross sections are taken along z from front to rear, each a half
 * outline of numbered points, and neighbouring sections are joined by quads on both sides. Each
 * quad goes to the body, the glass or a bumper by where its centre lies, and a domed face closes
 * each end. SectionAt settles the limits that RingPoint relies on. The point numbers are a shared
 * code: RingPoint places them, while Classify, PaintAt and EndFace choose pieces and colours by
 * them.
 */
#include "bake/CarLoft.h"

#include <algorithm>
#include <cmath>

#include "bake/MeshBuilder.h"

namespace bake {
namespace {

constexpr int kStations = 84;
// Points 0 to 4 form the underside and lower edge, 5 to 9 the side, 10 to 13 the window band, 14
// to 17 the roof. The functions below spell these numbers out, so another count needs changes
// there too.
constexpr int kRing = 18;  // points of a half section, bottom centre to roof centre
constexpr float kPi = 3.14159265f;
constexpr Colour kTrim{38, 40, 44, 255};
constexpr Colour kGrille{22, 23, 26, 255};

enum class Piece { Body, Glass, BumperFront, BumperRear };

// Stations crowd towards both ends, where the body turns fastest.
float StationZ(const CarShape& s, int i) {
    // The first step covers about 0.04% of the length, the middle ones about 1.9%.
    const float t = 0.5f - 0.5f * std::cos(kPi * float(i) / float(kStations - 1));
    return s.front + (s.rear - s.front) * t;
}

glm::vec2 RingPoint(const Section& c, int k) {
    const float b = c.sill, yb = c.belt, yt = c.roof, w = c.width, wt = c.roofWidth;
    switch (k) {
        case 0:
            return {0.0f, b};
        case 1:
            return {0.6f * w, b};
        case 2:
            return {0.88f * w, b + 0.005f};
        case 3:
            return {0.97f * w, b + 0.03f};
        case 4:
            return {0.995f * w, b + 0.08f};
        default:
            break;
    }
    if (k <= 8) {  // the side, widest at the top
        const float t = float(k - 4) / 4.0f;
        return {w * (1.0f - 0.03f * (1 - t) * (1 - t)), b + 0.08f + (yb - 0.04f - b - 0.08f) * t};
    }
    if (k == 9) return {0.985f * w, yb - 0.01f};
    const float crown = std::clamp(0.35f * (yt - yb), 0.02f, 0.07f) + 0.01f;
    const glm::vec2 g0{0.955f * w, yb}, g1{wt, yt - crown};
    if (k <= 13) {  // the glass house, bowed out a little
        const float t = float(k - 10) / 3.0f;
        glm::vec2 p = g0 + (g1 - g0) * t;
        // The sine is zero at points 10 and 13, so the bow leaves the belt and the roof edge in
        // place; it fades when the roof is less than 0.25 above the belt.
        p.x += 0.015f * std::sin(kPi * t) * std::clamp((yt - yb) * 4.0f, 0.0f, 1.0f);
        return p;
    }
    // The roof: a rounded quarter from its edge to the middle.
    const float theta = 0.5f * kPi * float(k - 13) / 4.0f;
    // kPi is rounded, so the cosine at the last point can fall just below zero, and pow of a
    // negative base to 2/3 is NaN; max prevents that. The power makes the corner fuller than a
    // circle's.
    const float cx = std::pow(std::max(std::cos(theta), 0.0f), 2.0f / 3.0f);
    const float sy = std::pow(std::max(std::sin(theta), 0.0f), 2.0f / 3.0f);
    return {wt * cx, yt - crown + crown * sy};
}

bool Within(float z, glm::vec2 span, float margin) {
    // The ends of a span may come in either order. A span no longer than twice the margin contains
    // nothing.
    const float lo = std::min(span.x, span.y) + margin, hi = std::max(span.x, span.y) - margin;
    return lo < hi && z > lo && z < hi;
}

// Which piece a quad between segments k..k+1 of two stations belongs to.
Piece Classify(const CarShape& s, const Section& c, int k, glm::vec3 centre) {
    // The bumpers are tested first, so they win over glass low down at the ends.
    if (centre.z > s.front - s.bumperDepth && centre.y < c.belt - s.bumperTop)
        return Piece::BumperFront;
    if (centre.z < s.rear + s.bumperDepth && centre.y < c.belt - s.bumperTop)
        return Piece::BumperRear;
    const bool house = c.roof - c.belt > 0.15f;
    if (house && k >= 10 && k <= 12)
        for (glm::vec2 span : s.sideWindows)
            if (Within(centre.z, span, 0.05f)) return Piece::Glass;
    // Segment 13 is in neither glass range, so a strip of body stays between the side windows and
    // the windscreen.
    if (k >= 14 && (Within(centre.z, s.windscreen, 0.03f) || Within(centre.z, s.rearWindow, 0.03f)))
        return Piece::Glass;
    return Piece::Body;
}

// The colour of a section's point k: dark below the sill and on a covered bed.
Colour PaintAt(const CarShape& s, int k, glm::vec3 p) {
    if (k <= 3) return kTrim;
    if (s.bedCover && k >= 14 && Within(p.z, s.bed, 0.0f)) return kTrim;
    return kPaint;
}

struct Pieces {
    MeshBuilder body, glass, front, rear;
    MeshBuilder& Of(Piece piece) {
        switch (piece) {
            case Piece::Glass:
                return glass;
            case Piece::BumperFront:
                return front;
            case Piece::BumperRear:
                return rear;
            default:
                return body;
        }
    }
};

// A domed end face closing the last section: bands that bow out towards the
// middle, sharing their points so that the dome shades smooth.
void EndFace(const CarShape& s, const Section& c, bool front, Pieces& out) {
    constexpr int kBands = 6;
    const float sign = front ? 1.0f : -1.0f;
    const float bulge = front ? s.noseBulge : s.tailBulge;
    const glm::vec3 centre{0.0f, 0.5f * (c.sill + c.roof), c.z + sign * bulge};
    const glm::vec3 inside{0.0f, centre.y, c.z - sign};
    const int face = front ? -1 : -2;  // keys apart from the body's stations
    auto point = [&](glm::vec2 r, float side, int band) {
        const float t = float(band) / float(kBands);
        glm::vec3 p = glm::mix(glm::vec3(side * r.x, r.y, c.z), centre, t);
        // Replaces the z that mix gave: the dome rises fast at the rim and flattens towards the
        // middle, reaching 0.75 of the bulge at band 3 of 6.
        p.z = c.z + sign * bulge * (1.0f - (1.0f - t) * (1.0f - t));
        return p;
    };
    auto colour = [&](glm::vec3 v) {
        const bool grille =
            front && v.y > s.grille.x && v.y < s.grille.y && std::fabs(v.x) < s.grille.z;
        return grille ? kGrille : (v.y < c.sill + 0.035f ? kTrim : kPaint);
    };
    for (float side : {1.0f, -1.0f}) {
        for (int k = 0; k + 1 < kRing; ++k) {
            const glm::vec2 r0 = RingPoint(c, k), r1 = RingPoint(c, k + 1);
            for (int band = 0; band < kBands; ++band) {
                const glm::vec3 p0 = point(r0, side, band), p1 = point(r1, side, band);
                const glm::vec3 q0 = point(r0, side, band + 1), q1 = point(r1, side, band + 1);
                const glm::vec3 mid = (p0 + p1 + q0 + q1) * 0.25f;
                Piece piece = mid.y < c.belt - s.bumperTop
                                  ? (front ? Piece::BumperFront : Piece::BumperRear)
                                  : Piece::Body;
                if (k >= 14 && front && Within(c.z, s.windscreen, 0.0f)) piece = Piece::Glass;
                MeshBuilder& m = out.Of(piece);
                auto vertex = [&](int ring, int b, glm::vec3 v) {
                    const bool shared = b == kBands || ring == 0 || ring == kRing - 1;
                    const int at = b == kBands ? 0 : ring;
                    // Front keys run from -100 to -106 and rear ones from -200 to -206, clear of
                    // stations 0 to 83, so the rim keeps points of its own. The last band shrinks
                    // to one centre point, hence ring 0 and side 0 there.
                    return m.Vertex(MeshBuilder::Key{face * 100 - b, at, shared ? 0 : int(side)}, v,
                                    colour(v));
                };
                const uint32_t a = vertex(k, band, p0), b = vertex(k + 1, band, p1);
                const uint32_t e = vertex(k + 1, band + 1, q1), d = vertex(k, band + 1, q0);
                if (band + 1 == kBands)
                    m.Triangle(a, b, d, inside);
                else
                    m.Quad(a, b, e, d, inside);
            }
        }
    }
}

}  // namespace

Section SectionAt(const CarShape& s, float z) {
    Section c{z, s.sill.At(z), s.belt.At(z), s.roof.At(z), s.width.At(z), s.roofWidth.At(z)};
    for (float wheel : {s.wheelFront, s.wheelRear}) {
        const float reach = s.wheelRadius + s.archGap, dz = z - wheel;
        // The arch is a circle about the wheel's centre, one radius above y = 0. With radius 0.33
        // and gap 0.05 the sill is 0.71 at dz = 0 and about 0.563 at dz = 0.3; a sill that is
        // already higher stays.
        if (std::fabs(dz) < reach)
            c.sill = std::max(c.sill, s.wheelRadius + std::sqrt(reach * reach - dz * dz));
    }
    // Comes after the arches, so that they cannot cut through the belt. RingPoint's side runs from
    // sill + 0.08 to belt - 0.04, and with less than 0.12 between the two it would turn upside
    // down.
    c.sill = std::min(c.sill, c.belt - 0.12f);
    c.roof = std::max(c.roof, c.belt + 0.02f);
    c.roofWidth = std::min(c.roofWidth, c.width * 0.97f);
    return c;
}

// Approximates EndFace's dome by measuring the distance from the middle as a box: rho 0.5 gives
// 0.75 of the bulge, and a point on or beyond the edge lies in the end plane. SectionAt's limits
// keep half at 0.07 or more, so dividing by it is sound. normal may be null.
glm::vec3 EndFacePoint(const CarShape& s, bool front, float x, float y, glm::vec3* normal) {
    const Section c = SectionAt(s, front ? s.front : s.rear);
    const float sign = front ? 1.0f : -1.0f, bulge = front ? s.noseBulge : s.tailBulge;
    const float cy = 0.5f * (c.sill + c.roof), half = 0.5f * (c.roof - c.sill);
    const float rho =
        std::clamp(std::max(std::fabs(x) / c.width, std::fabs(y - cy) / half), 0.0f, 1.0f);
    if (normal) *normal = glm::normalize(glm::vec3(0.5f * x / c.width, 0.0f, sign));
    return {x, y, c.z + sign * bulge * (1.0f - rho * rho)};
}

CarBodyMeshes LoftCarBody(const CarShape& s) {
    Pieces pieces;
    std::vector<Section> sections;
    for (int i = 0; i < kStations; ++i)
        sections.push_back(SectionAt(s, StationZ(s, i)));
    for (int i = 0; i + 1 < kStations; ++i) {
        const Section &c0 = sections[size_t(i)], &c1 = sections[size_t(i + 1)];
        for (float side : {1.0f, -1.0f}) {
            for (int k = 0; k + 1 < kRing; ++k) {
                glm::vec3 p[4];
                const glm::vec2 r00 = RingPoint(c0, k), r01 = RingPoint(c0, k + 1);
                const glm::vec2 r10 = RingPoint(c1, k), r11 = RingPoint(c1, k + 1);
                p[0] = {side * r00.x, r00.y, c0.z};
                p[1] = {side * r01.x, r01.y, c0.z};
                p[2] = {side * r11.x, r11.y, c1.z};
                p[3] = {side * r10.x, r10.y, c1.z};
                const glm::vec3 centre = (p[0] + p[1] + p[2] + p[3]) * 0.25f;
                const Section mid = SectionAt(s, centre.z);
                // All four corners must come from the builder that gets the quad, since the
                // indices belong to it.
                MeshBuilder& m = pieces.Of(Classify(s, mid, k, centre));
                // Points on the middle line are shared by both halves, so it stays smooth.
                auto key = [&](int station, int ring) {
                    const bool middle = ring == 0 || ring == kRing - 1;
                    return MeshBuilder::Key{station, ring, middle ? 0 : int(side)};
                };
                const uint32_t a = m.Vertex(key(i, k), p[0], PaintAt(s, k, p[0]));
                const uint32_t b = m.Vertex(key(i, k + 1), p[1], PaintAt(s, k + 1, p[1]));
                const uint32_t c = m.Vertex(key(i + 1, k + 1), p[2], PaintAt(s, k + 1, p[2]));
                const uint32_t d = m.Vertex(key(i + 1, k), p[3], PaintAt(s, k, p[3]));
                const glm::vec3 inside{0.0f, 0.5f * (mid.sill + mid.roof), centre.z};
                m.Quad(a, b, c, d, inside);
            }
        }
    }
    // Both ends go in before Finish turns the builders into meshes. StationZ starts at the front,
    // so the first section is the nose.
    EndFace(s, sections.front(), true, pieces);
    EndFace(s, sections.back(), false, pieces);
    CarBodyMeshes out;
    out.body = pieces.body.Finish();
    out.glass = pieces.glass.Finish();
    out.bumperFront = pieces.front.Finish();
    out.bumperRear = pieces.rear.Finish();
    AddCarParts(s, out);
    return out;
}

}  // namespace bake
