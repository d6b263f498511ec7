// Tyres and spoked rims for the cars, one set per wheel style named in
// content/CarShapes/Wheels.json: Cars/Wheels/<Style>/Tyre, RimR and RimL
// (the right-hand rim's face looks along +x, the left one's along -x).

#include <cmath>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "bake/BakeProduct.h"
#include "bake/MeshBuilder.h"
#include "engine/core/Log.h"
#include "engine/scene/render/MeshLibrary.h"

namespace {

namespace fs = std::filesystem;
constexpr float kPi = 3.14159265f;
// Steps round the axle, 10 degrees each.
constexpr int kAround = 36;

// The initial values stand in for keys a style leaves out. The rim radius must stay below radius /
// 1.02, because the tyre takes the difference as the height of its sidewall.
struct WheelStyle {
    std::string name;
    float radius = 0.32f, width = 0.21f, rim = 0.2f;
    int spokes = 5;
    float spokeWidth = 0.045f, dish = 0.02f;
};

// A surface of revolution about x through the (x, r) points of a profile.
void Revolve(bake::MeshBuilder& m, const std::vector<glm::vec2>& profile, bake::Colour colour,
             bool outward) {
    std::vector<std::vector<uint32_t>> rows;
    for (size_t i = 0; i < profile.size(); ++i) {
        std::vector<uint32_t> row;
        for (int a = 0; a <= kAround; ++a) {
            // The modulo gives the last column the same key and exactly the same position as
            // column 0, so the ring closes without a rounding gap.
            const float t = 2.0f * kPi * float(a % kAround) / float(kAround);
            row.push_back(m.Vertex(
                {int(i), a % kAround, 7},
                {profile[i].x, profile[i].y * std::cos(t), profile[i].y * std::sin(t)}, colour));
        }
        rows.push_back(row);
    }
    for (size_t i = 0; i + 1 < profile.size(); ++i)
        for (int a = 0; a < kAround; ++a) {
            // The inside point is taken at the middle of the segment, 5 degrees for the first one,
            // so that it lies straight below or beyond the quad it orients.
            const float t = 2.0f * kPi * (float(a) + 0.5f) / float(kAround);
            const float x = 0.5f * (profile[i].x + profile[i + 1].x);
            // Inside is the axis for the outer skin, a ring beyond it for the inner one.
            const float r = outward ? 0.0f : 4.0f;
            m.Quad(rows[i][size_t(a)], rows[i][size_t(a + 1)], rows[i + 1][size_t(a + 1)],
                   rows[i + 1][size_t(a)], {x, r * std::cos(t), r * std::sin(t)});
        }
}

engine::MeshData Tyre(const WheelStyle& w) {
    // r is the bead, 2% outside the rim, and s the height of the shoulder. The defaults give r =
    // 0.204 and s = 0.35 * 0.116, about 0.041.
    const float h = w.width * 0.5f, R = w.radius, r = w.rim * 1.02f, s = 0.35f * (R - r);
    std::vector<glm::vec2> profile;
    profile.push_back({-h * 0.85f, r});
    for (int i = 0; i <= 6; ++i) {  // inner sidewall and shoulder
        const float a = 0.5f * kPi * float(i) / 6.0f;
        profile.push_back({-h + s * (1 - std::sin(a)) * 0.6f, R - s + s * std::sin(a)});
    }
    // Cosine here against sine above retraces the first arc backwards, so the profile is symmetric
    // about x = 0 and one tyre mesh serves both sides of the car. The tread is the straight strip
    // between the two arcs at radius R.
    for (int i = 0; i <= 6; ++i) {  // outer shoulder and sidewall
        const float a = 0.5f * kPi * float(i) / 6.0f;
        profile.push_back({h - s * (1 - std::cos(a)) * 0.6f, R - s + s * std::cos(a)});
    }
    profile.push_back({h * 0.85f, r});
    bake::MeshBuilder m;
    Revolve(m, profile, bake::kPaint, true);
    return m.Finish();
}

// side is 1 or -1 and multiplies every x offset, which mirrors the rim while the spokes keep the
// same angles.
engine::MeshData Rim(const WheelStyle& w, float side) {
    const float h = w.width * 0.5f, r = w.rim;
    bake::MeshBuilder m;
    // The barrel, seen through the spokes, and the lip round the face.
    std::vector<glm::vec2> barrel{
        {side * (h * 0.7f), r}, {side * (h * 0.2f), r * 0.97f}, {-side * h * 0.7f, r * 0.97f}};
    Revolve(m, barrel, {150, 152, 156, 255}, false);
    std::vector<glm::vec2> lip;
    for (int i = 0; i <= 6; ++i) {
        // Half a turn: the radius goes from r down to 0.94 r while x swells by up to 0.012. The
        // spokes end at 0.96 r, so the lip overlaps their tips.
        const float a = kPi * float(i) / 6.0f;
        lip.push_back(
            {side * (h * 0.7f + 0.012f * std::sin(a)), r * (1.0f - 0.03f * (1 - std::cos(a)))});
    }
    Revolve(m, lip, bake::kPaint, true);
    // The spokes from the hub to the lip, set back by the dish.
    const float face = side * (h * 0.7f - w.dish);
    // A style with no spokes skips the loop, so the division by the count is not reached.
    for (int i = 0; i < w.spokes; ++i) {
        const float t = 2.0f * kPi * float(i) / float(w.spokes);
        const glm::vec3 dir{0.0f, std::cos(t), std::sin(t)};
        const glm::vec3 across{0.0f, -std::sin(t), std::cos(t)};
        const float inner = r * 0.28f, outer = r * 0.96f;
        const int steps = 6;
        std::vector<uint32_t> ring;
        for (int j = 0; j <= steps; ++j) {
            const float u = float(j) / float(steps);
            const float radius = inner + (outer - inner) * u;
            // Tapers from 1.1 to 0.75 of the spoke width: 0.045 gives about 0.050 wide at the hub
            // and 0.034 at the lip.
            const float half = w.spokeWidth * (1.1f - 0.35f * u) * 0.5f;
            // The spoke leans out towards the hub by 0.6 of the dish and meets the set-back face
            // only at the lip.
            const float x = face + side * w.dish * (1 - u) * 0.6f;
            // Pushes four corners a step: 0 and 1 are the face and back of one edge, 2 and 3 those
            // of the other. The lookup by step * 4 + corner relies on this order.
            for (float e : {-1.0f, 1.0f})
                for (float d : {0.0f, -1.0f})
                    ring.push_back(m.Vertex(glm::vec3(x + side * d * 0.02f, 0, 0) + dir * radius +
                                            across * (e * half)));
        }
        for (int j = 0; j < steps; ++j) {
            const auto at = [&](int step, int corner) { return ring[size_t(step * 4 + corner)]; };
            // A point behind the face, between the two edges and halfway along the step, from
            // which all three quads face away.
            const glm::vec3 inside = dir * (inner + (outer - inner) * (float(j) + 0.5f) / steps) +
                                     glm::vec3(face - side * 0.01f, 0, 0);
            m.Quad(at(j, 0), at(j + 1, 0), at(j + 1, 2), at(j, 2), inside);  // face
            m.Quad(at(j, 0), at(j + 1, 0), at(j + 1, 1), at(j, 1), inside);  // edges
            m.Quad(at(j, 2), at(j + 1, 2), at(j + 1, 3), at(j, 3), inside);
        }
    }
    // The hub and its cap.
    std::vector<glm::vec2> hub;
    for (int i = 0; i <= 6; ++i) {
        const float a = 0.5f * kPi * float(i) / 6.0f;
        // A quarter arc from 0.32 r, just past the spokes' inner ends at 0.28 r, to the cap. The
        // extra 0.001 keeps the last ring from collapsing onto the axis.
        hub.push_back({face + side * 0.025f * std::sin(a), r * 0.32f * std::cos(a) + 0.001f});
    }
    Revolve(m, hub, {200, 202, 206, 255}, true);
    return m.Finish();
}

bool MakeWheels(const bake::BakeContext& context) {
    const fs::path file = context.content / "CarShapes" / "Wheels.json";
    nlohmann::json json;
    try {
        std::ifstream in(file);
        json = nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        engine::LogError("[bake] wheel styles '{}': {}", file.string(), e.what());
        return false;
    }
    bool ok = true;
    for (const auto& item : json.at("styles")) {
        WheelStyle w;
        w.name = item.at("name").get<std::string>();
        w.radius = item.value("radius", w.radius);
        w.width = item.value("width", w.width);
        w.rim = item.value("rim", w.rim);
        w.spokes = item.value("spokes", w.spokes);
        w.spokeWidth = item.value("spokeWidth", w.spokeWidth);
        w.dish = item.value("dish", w.dish);
        const fs::path folder = context.out / "Cars" / "Wheels" / w.name;
        fs::create_directories(folder);
        // The write stands before && ok, so a failure is remembered but does not stop the meshes
        // after it from being written.
        ok = engine::MeshLibrary::Write(folder / "Tyre.mesh", Tyre(w)) && ok;
        ok = engine::MeshLibrary::Write(folder / "RimR.mesh", Rim(w, 1.0f)) && ok;
        ok = engine::MeshLibrary::Write(folder / "RimL.mesh", Rim(w, -1.0f)) && ok;
    }
    return ok;
}

// Constructed at program start, which is what hands MakeWheels to the bake under this name;
// nothing here calls it directly.
const bake::Registrar kRegistrar("wheels", MakeWheels);

}  // namespace
