#include "driving/race/CityRaceRoute.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "control/ai/AIConfigs.h"
#include "control/ai/AIPath.h"
#include "driving/checkpoints/RaceStart.h"
#include "driving/checkpoints/RaceWayPoint.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/scene/physics/Collider.h"
#include "framework/utilities/Trigger.h"

namespace Race {
namespace {

constexpr float kDegrees = 57.29578f;

glm::quat Heading(glm::vec3 direction) {
    return engine::QuatFromEuler({0.0f, std::atan2(direction.x, direction.z) * kDegrees, 0.0f});
}

glm::vec3 Flat(glm::vec3 v) {
    v.y = 0.0f;
    const float l = glm::length(v);
    return l > 1e-4f ? v / l : glm::vec3(0, 0, 1);
}

}  // namespace

void CityRaceRoute::Fields(engine::FieldList& field) {
    field("Routes", Routes);
    field("Route", Route);
    field("From", From);
    field("To", To);
    field("PointSpacing", PointSpacing);
    field("LeadIn", LeadIn);
    field("RunOut", RunOut);
    field("GateTemplate", GateTemplate);
    field("ChevronTemplate", ChevronTemplate);
}

void CityRaceRoute::Classify(float degrees, int& direction, int& difficulty) {
    const float a = std::fabs(degrees);
    direction = a < 20.0f ? 0 : degrees < 0 ? 1 : 2;
    difficulty = a < 45.0f ? 0 : a < 80.0f ? 1 : a < 130.0f ? 2 : 3;
}

std::vector<glm::vec3> CityRaceRoute::RoundCorners(const std::vector<glm::vec3>& points,
                                                   bool loop) {
    const size_t n = points.size();
    if (n < 4) return points;
    auto at = [&](long i) {
        if (loop) return points[size_t((i % long(n) + long(n)) % long(n))];
        return points[size_t(std::clamp(i, 0L, long(n) - 1))];
    };
    std::vector<glm::vec3> out;
    for (size_t i = 0; i < n; ++i) {
        out.push_back(points[i]);
        if (!loop && i + 1 >= n) break;
        const glm::vec3 a = points[i], b = at(long(i) + 1);
        const float chord = glm::length(glm::vec2(b.x - a.x, b.z - a.z));
        if (chord <= kCornerChord) continue;
        // Where the street coming in meets the street going out.
        const glm::vec2 d0(a.x - at(long(i) - 1).x, a.z - at(long(i) - 1).z);
        const glm::vec2 d1(at(long(i) + 2).x - b.x, at(long(i) + 2).z - b.z);
        const float cross = d0.x * d1.y - d0.y * d1.x;
        if (glm::length(d0) < 1e-3f || glm::length(d1) < 1e-3f ||
            std::fabs(cross) < 0.25f * glm::length(d0) * glm::length(d1))
            continue;  // straight on, or nearly
        const glm::vec2 ab(b.x - a.x, b.z - a.z);
        const float t = (ab.x * d1.y - ab.y * d1.x) / cross;
        if (t <= 0.0f || t * glm::length(d0) > chord) continue;  // no corner between them
        const glm::vec2 corner = glm::vec2(a.x, a.z) + d0 * t;
        const int steps = int(std::ceil(chord / 3.0f));
        for (int k = 1; k < steps; ++k) {
            const float u = float(k) / float(steps);
            const glm::vec2 q = (1 - u) * (1 - u) * glm::vec2(a.x, a.z) + 2 * u * (1 - u) * corner +
                                u * u * glm::vec2(b.x, b.z);
            out.emplace_back(q.x, glm::mix(a.y, b.y, u), q.y);
        }
    }
    return out;
}

bool CityRaceRoute::Load() {
    const auto* json = engine::Resources::LoadJson(Routes);
    if (!json || !json->contains("Routes")) {
        engine::LogError("[CityRaceRoute] {}: no routes at {}", GetObject().name, Routes);
        return false;
    }
    for (const auto& route : (*json)["Routes"]) {
        if (route.value("name", "") != Route) continue;
        loop_ = route.value("loop", false);
        for (const auto& p : route["points"])
            points_.emplace_back(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
    }
    if (points_.size() < 2) {
        engine::LogError("[CityRaceRoute] {}: no route named \"{}\"", GetObject().name, Route);
        return false;
    }
    points_ = RoundCorners(points_, loop_);
    if (loop_) points_.push_back(points_.front());
    distances_.assign(1, 0.0f);
    for (size_t i = 1; i < points_.size(); ++i)
        distances_.push_back(distances_.back() + glm::distance(points_[i - 1], points_[i]));
    total_ = distances_.back();
    return total_ > 1.0f;
}

// A point at a distance along the route; loops wrap, open routes run on straight.
glm::vec3 CityRaceRoute::At(float d) const {
    if (loop_) d = std::fmod(std::fmod(d, total_) + total_, total_);
    if (d <= 0.0f) return points_.front() + Flat(points_[1] - points_[0]) * d;
    if (d >= total_)
        return points_.back() + Flat(points_.back() - points_[points_.size() - 2]) * (d - total_);
    const size_t i =
        size_t(std::upper_bound(distances_.begin(), distances_.end(), d) - distances_.begin());
    const float span = distances_[i] - distances_[i - 1];
    const float t = span > 0 ? (d - distances_[i - 1]) / span : 0.0f;
    return glm::mix(points_[i - 1], points_[i], t);
}

glm::vec3 CityRaceRoute::DirectionAt(float d) const {
    return Flat(At(d + 4.0f) - At(d - 4.0f));
}

// Signed heading change from `reach` metres before to as far after, degrees,
// right positive.
float CityRaceRoute::BendAt(float d, float reach) const {
    const glm::vec3 in = Flat(At(d) - At(d - reach)), out = Flat(At(d + reach) - At(d));
    const float cross = in.z * out.x - in.x * out.z;
    return std::atan2(cross, glm::dot(in, out)) * kDegrees;
}

float CityRaceRoute::BendSpeed(float radians, float reach) {
    if (radians < 1e-3f) return kTopSpeed;
    // Two chords `reach` long meeting at the point turn by reach / radius.
    const float radius = reach / radians;
    constexpr float kTight = 15.0f, kSweeping = 60.0f;  // metres of radius
    const float grip = glm::mix(kCornerGrip, kLateralGrip,
                                std::clamp((radius - kTight) / (kSweeping - kTight), 0.0f, 1.0f));
    return std::min(kTopSpeed, std::sqrt(grip * radius));
}

// A long window sees a sweeping bend whole; a short one sees a street
// corner, which the long one would spread over 50 m and take too fast.
float CityRaceRoute::SpeedLimitAt(float d) const {
    float limit = kTopSpeed;
    for (float reach : {5.0f, 10.0f, 25.0f})
        limit = std::min(limit, BendSpeed(std::fabs(BendAt(d, reach)) / kDegrees, reach));
    return limit;
}

void CityRaceRoute::Awake() {
    if (!Load()) return;
    Build();
}

void CityRaceRoute::Build() {
    auto* race = GetObject().GetComponent<CheckPoints::RaceStart>();
    if (!race) {
        engine::LogError("[CityRaceRoute] {} has no race start", GetObject().name);
        return;
    }
    engine::World& world = GetWorld();
    const float from = From * total_;
    float to = To * total_;
    if (to <= from) to += total_;
    length_ = to - from;

    // The start stands on the route; a time race's car goes 3 m to the right of it.
    const glm::vec3 heading = DirectionAt(from);
    const glm::vec3 right(heading.z, 0.0f, -heading.x);
    const bool timed = race->GetRaceData().IsTimeRace();
    GetObject().transform.SetPosition(At(from) - (timed ? right * 3.0f : glm::vec3(0.0f)));
    GetObject().transform.SetRotation(Heading(heading));
    for (auto* collider : GetObject().GetComponentsInChildren<engine::Collider>(true))
        collider->Rebuild();

    engine::Object* root = world.CreateObject(GetObject().name + "_Route");
    auto& data = const_cast<Race::RaceData&>(race->GetRaceData());
    data._points.clear();
    const unsigned layers = engine::Layers::Mask({"My", "Bot"});
    const int count = std::max(2, int(std::lround(length_ / PointSpacing)));
    for (int i = 1; i <= count; ++i) {
        const float d = from + length_ * float(i) / float(count);
        engine::Object* gate = world.CreateObject(fmt::format("Gate_{}", i), root);
        gate->transform.SetPosition(At(d));
        gate->transform.SetRotation(Heading(DirectionAt(d)));
        auto* box = gate->AddComponent<engine::BoxCollider>();
        box->IsTrigger = true;
        box->Size = {16.0f, 8.0f, kCheckpointSize};
        box->Center = {0.0f, 3.0f, 0.0f};
        box->Rebuild();
        auto* trigger = gate->AddComponent<Trigger>();
        trigger->_layers = layers ? layers : ~0u;
        auto* point = gate->AddComponent<CheckPoints::RaceWayPoint>();
        point->_trigger = trigger;
        point->_render = engine::Resources::Instantiate(GateTemplate, gate);
        int direction = 0, difficulty = 0;
        const float bend = i == count ? 0.0f : BendAt(d);
        Classify(bend, direction, difficulty);
        point->_turn._direction = Race::Turn::DirectionType(direction);
        point->_turn._difficulty = Race::Turn::DifficultyType(difficulty);
        data._points.push_back(point);
        // Boards across the way straight on, where the route turns hard.
        if (difficulty >= 1 && i < count) {
            const glm::vec3 in = Flat(At(d) - At(d - 25.0f));
            engine::Object* boards =
                engine::Resources::Instantiate(ChevronTemplate, At(d) + in * 16.0f, Heading(-in));
            if (boards) {
                boards->SetParent(root);
                boards->SetActive(false);
                data._necessaryObjects.push_back(boards);
            }
        }
        gate->SetActive(false);
    }

    // The spline, with the speed the bends allow. A race round the whole of a
    // loop gets the loop itself, so that its bots lap it; any other race runs
    // on from before its start to past its finish, and ends there.
    const bool wholeLoop = loop_ && length_ > total_ - 1.0f;
    engine::Object* spline = world.CreateObject("Spline", root);
    auto* path = spline->AddComponent<Tovr::AIPath>();
    path->LoopedPath = wholeLoop;
    path->MaxSpeedLimit = kTopSpeed;
    path->AIConfigAsset =
        engine::Resources::Load<Tovr::GameBalance::BaseAIConfigAsset>("AI/RaceAIConfig");
    const float start = wholeLoop ? from : from - LeadIn;
    const float end = wholeLoop ? from + total_ - kSplineStep : to + RunOut;
    std::vector<float> limits;
    for (float d = start; d <= end + 0.01f; d += kSplineStep) {
        // The slowest point within a step either side rules, so that a
        // corner between two samples is not missed.
        float limit = kTopSpeed;
        for (float e = -0.5f; e <= 0.51f; e += 0.25f)
            limit = std::min(limit, SpeedLimitAt(d + e * kSplineStep));
        limits.push_back(limit);
    }
    // Braking for a bend starts before it: no point is faster than a car can
    // slow from to make the next one (round a loop twice, so its end brakes
    // for its start).
    const size_t samples = limits.size();
    for (size_t pass = 0; pass < (wholeLoop ? 2u : 1u); ++pass)
        for (size_t i = samples; i-- > (wholeLoop ? 0u : 1u);) {
            const float next = limits[(i + 1) % samples];
            limits[i] = std::min(limits[i], std::sqrt(next * next + 2.0f * kBraking * kSplineStep));
        }
    for (size_t n = 0; n < samples; ++n) {
        engine::Object* p = world.CreateObject(fmt::format("S{}", n), spline);
        p->transform.SetPosition(At(start + float(n) * kSplineStep));
        path->Waypoints.emplace_back(p, 2.5f, 2.5f, limits[n]);
    }
    path->Build();
    race->_aiPath = path;
    built_ = true;
}

}  // namespace Race
