// The traffic cars: for each model its painted shell, trim and distant form,
// one shared wheel, and the template the traffic spawns (Traffic/Cars/NAME):
// a rigid body on four wheel colliders with its lamps and ray origins.

#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/BakeProduct.h"
#include "driving/city/TrafficModels.h"
#include "engine/core/Log.h"
#include "engine/scene/render/MeshLibrary.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

json Vec(float x, float y, float z) {
    return json::array({x, y, z});
}

bool WriteMesh(const fs::path& file, engine::MeshData data) {
    fs::create_directories(file.parent_path());
    if (data.normals.size() != data.positions.size()) data.ComputeNormals();
    return engine::MeshLibrary::Write(file, data);
}

json Renderer(const std::string& name, const std::string& mesh, json material, bool active = true) {
    json node = {
        {"name", name},
        {"components",
         json::array({{{"type", "MeshRenderer"}, {"Mesh", mesh}, {"Material", material}}})}};
    if (!active) node["active"] = false;
    return node;
}

json Lamp(const std::string& name, const std::vector<std::array<float, 3>>& spots,
          const char* colour) {
    json children = json::array();
    for (size_t i = 0; i < spots.size(); ++i) {
        json lamp = Renderer(fmt::format("{}{}", name, i), "builtin/box",
                             {{"colour", colour},
                              {"emission", colour},
                              {"emissionIntensity", 1.8},
                              {"unlit", true}});
        lamp["position"] = Vec(spots[i][0], spots[i][1], spots[i][2]);
        lamp["scale"] = Vec(0.3f, 0.12f, 0.05f);
        children.push_back(lamp);
    }
    return {{"name", name}, {"active", false}, {"children", children}};
}

// A traffic car's stop brake locks its wheels; a locked tyre keeps most of
// its grip, as with anti-lock brakes, so a car at its 30 km/h stops within the
// reach of its rays (about 3.5 m) instead of sliding on past the stop line.
json TyreGrip() {
    return {{"extremumSlip", 0.4},
            {"extremumValue", 1.0},
            {"asymptoteSlip", 0.8},
            {"asymptoteValue", 0.9},
            {"stiffness", 1.0}};
}

json Car(const city::TrafficModel& m) {
    const std::string base = "Traffic/Models/" + m.name;
    const float r = m.wheelRadius;
    const float x = m.width * 0.5f - 0.24f, zf = m.wheelbase * 0.5f, zb = -m.wheelbase * 0.5f;
    const float y = r + 0.12f;
    struct W {
        const char* name;
        float x, z;
    };
    const W wheels[4] = {{"FL", -x, zf}, {"FR", x, zf}, {"BL", -x, zb}, {"BR", x, zb}};
    json children = json::array();
    children.push_back(Renderer("Body", base + "_paint",
                                {{"colour", "#FFFFFF"}, {"gloss", 0.78}, {"reflectivity", 0.35}}));
    children.push_back(Renderer("Trim", base + "_trim",
                                {{"colour", "#FFFFFF"}, {"gloss", 0.7}, {"reflectivity", 0.3}}));
    json wheelRefs = json::array(), colliderRefs = json::array();
    for (const W& w : wheels) {
        json visual =
            Renderer(w.name, "Traffic/Models/Wheel", {{"colour", "#FFFFFF"}, {"gloss", 0.3}});
        visual["position"] = Vec(w.x, y, w.z);
        visual["scale"] = Vec(0.24f, r, r);
        children.push_back(visual);
        std::string collider = std::string(w.name) + " - WheelCollider";
        children.push_back({{"name", collider},
                            {"position", Vec(w.x, y, w.z)},
                            {"components", json::array({{{"type", "WheelCollider"},
                                                         {"Radius", r},
                                                         {"Mass", 20 + m.mass / 200},
                                                         {"SuspensionDistance", 0.22},
                                                         {"ForwardFriction", TyreGrip()},
                                                         {"SuspensionSpring",
                                                          {{"spring", m.mass * 28.0f},
                                                           {"damper", m.mass * 3.2f},
                                                           {"targetPosition", 0.5}}}}})}});
        wheelRefs.push_back({{"ref", w.name}});
        colliderRefs.push_back({{"ref", collider}});
    }
    const float zr = -m.length * 0.5f - 0.02f, zfr = m.length * 0.5f + 0.02f, ly = m.sill + 0.37f;
    const float lx = m.width * 0.33f;
    children.push_back(Lamp("BreakLight", {{-lx, ly, zr}, {lx, ly, zr}}, "#FF2A1A"));
    children.push_back(Lamp("LightLeft", {{-lx - 0.2f, ly, zr}, {-lx - 0.2f, ly, zfr}}, "#FFA51E"));
    children.push_back(Lamp("LightRight", {{lx + 0.2f, ly, zr}, {lx + 0.2f, ly, zfr}}, "#FFA51E"));
    json colours = json::array();
    for (unsigned c : m.paints)
        colours.push_back(fmt::format("#{:06X}", c));
    // Traction for about 2.5 m/s2, and a brake that locks at a demand of 1000.
    const float carPower = m.mass * 2.5f * 0.5f * r / 30.0f;
    const float brakePower = m.mass * 9.81f * 0.25f * r / 1000.0f;
    // The cabin's box runs from the rear glass foot to the windscreen foot,
    // held in by a twentieth of its span at an end whose glass slopes; where
    // the cabin ends in the body's own upright end (a van's back, both ends
    // of a bus) it reaches that end, as the shell does.
    const float trim = (m.screenFoot - m.rearGlass) * 0.05f;
    const float cabinBack = (m.rearGlass > 0.0f ? m.rearGlass + trim : 0.0f) - 0.5f;
    const float cabinFront = (m.screenFoot < 1.0f ? m.screenFoot - trim : 1.0f) - 0.5f;
    json components = json::array({
        {{"type", "Rigidbody"}, {"Mass", m.mass}, {"Drag", 0.02}, {"AngularDrag", 0.3}},
        {{"type", "BoxCollider"},
         {"Size", Vec(m.width, m.belt - m.sill, m.length)},
         {"Center", Vec(0, (m.belt + m.sill) * 0.5f, 0)}},
        {{"type", "BoxCollider"},
         {"Size", Vec(m.width * 0.84f, m.roof - m.belt, m.length * (cabinFront - cabinBack))},
         {"Center", Vec(0, (m.roof + m.belt) * 0.5f, (cabinFront + cabinBack) * 0.5f * m.length)}},
        {{"type", "TrafficCar"},
         {"wheel", wheelRefs},
         {"wCollider", colliderRefs},
         {"BreakLight", {{"ref", "BreakLight"}}},
         {"LightLeft", {{"ref", "LightLeft"}}},
         {"LightRight", {{"ref", "LightRight"}}},
         {"wheelsTransforms",
          {{"frontRight", {{"ref", "FR"}}},
           {"frontLeft", {{"ref", "FL"}}},
           {"backRight", {{"ref", "BR"}}},
           {"backLeft", {{"ref", "BL"}}}}},
         {"carSetting",
          {{"carPower", carPower},
           {"brakePower", brakePower},
           {"limitSpeed", m.limitSpeed},
           {"maxSteerAngle", 40}}}},
        {{"type", "TrafficPaint"}, {"Body", {{"ref", "Body"}}}, {"Colours", colours}},
    });
    return {{"object",
             {{"name", m.name},
              {"layer", "Traffic"},
              {"tag", "IaCar"},
              {"components", components},
              {"children", children}}}};
}

bool Bake(const bake::BakeContext& context) {
    const fs::path out = context.out / "Traffic";
    fs::remove_all(out);
    bool ok = WriteMesh(out / "Models/Wheel.mesh", city::MakeWheelMesh());
    for (const city::TrafficModel& model : city::TrafficModels()) {
        city::TrafficMeshes meshes = city::MakeTrafficMeshes(model);
        ok = WriteMesh(out / "Models" / (model.name + "_paint.mesh"), meshes.paint) && ok;
        ok = WriteMesh(out / "Models" / (model.name + "_trim.mesh"), meshes.trim) && ok;
        ok = WriteMesh(out / "Models" / (model.name + "_distant.mesh"), meshes.distant) && ok;
        fs::create_directories(out / "Cars");
        std::ofstream(out / "Cars" / (model.name + ".json")) << Car(model).dump(1);
    }
    engine::Log("[bake] traffic: {} models", city::TrafficModels().size());
    return ok;
}

bake::Registrar registrar("traffic", Bake);

}  // namespace
