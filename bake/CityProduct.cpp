// The city: meshes by block, textures, the minimap picture, and the
// templates that place them (City/CityWorld, with the lane network in
// City/Roads), all from content/City/CityPlan.json.

#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/BakeProduct.h"
#include "driving/city/CityGenerator.h"
#include "driving/city/FacadeTextures.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/render/MeshLibrary.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

json Vec(glm::vec3 v) {
    return json::array({v.x, v.y, v.z});
}

std::string BlockName(const city::BlockKey& key) {
    return fmt::format("{}_{}", key.x, key.z);
}

json MaterialJson(city::Material material, bool detail) {
    const city::MaterialInfo& info = city::Info(material);
    json m = {{"colour", "#FFFFFF"}, {"gloss", info.gloss}, {"reflectivity", info.reflectivity}};
    // Tests the first character: the texture is a C string that must not be null, and an empty one
    // leaves the key out of the material.
    if (*info.texture) m["texture"] = info.texture;
    if (material == city::Material::Ground || material == city::Material::Street)
        m["uvScale"] = json::array({1.0, 1.0});
    (void)detail;
    return m;
}

// path is relative to the output folder, uses forward slashes and has no extension. Missing
// folders are made here, so callers can name nested paths freely.
bool WriteMesh(const fs::path& out, const std::string& path, const engine::MeshData& data) {
    fs::path file = out / (path + ".mesh");
    fs::create_directories(file.parent_path());
    engine::MeshData copy = data;
    // Normals are computed only when there is not one for each position; a mesh that brings its
    // own keeps them. This needs the copy, as the caller's mesh is const.
    if (copy.normals.size() != copy.positions.size()) copy.ComputeNormals();
    return engine::MeshLibrary::Write(file, copy);
}

// Builds a scene node with a single MeshRenderer. mesh is the same path that WriteMesh was given,
// or a built-in name, and the layer key appears only when a layer is passed.
json Renderer(const std::string& name, const std::string& mesh, json material, bool shadows,
              const std::string& layer = "") {
    json node = {{"name", name},
                 {"components", json::array({{{"type", "MeshRenderer"},
                                              {"Mesh", mesh},
                                              {"Material", material},
                                              {"CastShadows", shadows},
                                              {"DrawOnly", true}}})}};
    if (!layer.empty()) node["layer"] = layer;
    return node;
}

// Builds the template with two branches: Lanes holds a container of waypoints for each road,
// Crossings the signal heads of each junction.
json Roads(const city::CityModel& model) {
    json roads = json::array();
    for (size_t i = 0; i < model.roads.size(); ++i) {
        const city::TrafficRoad& road = model.roads[i];
        json waypoints = json::array();
        for (size_t k = 0; k < road.waypoints.size(); ++k)
            waypoints.push_back(
                {{"name", fmt::format("W{}", k)}, {"position", Vec(road.waypoints[k])}});
        json apart = json::array();
        // The model lists other roads by index, the template by path. The path starts with the
        // name of the Lanes node made at the end of this function, so renaming that node breaks
        // these references. The indices must be valid, as they are not checked.
        for (int other : road.doNotConnectTo)
            apart.push_back({{"ref", "Lanes/" + model.roads[size_t(other)].name}});
        roads.push_back({{"name", road.name},
                         {"components", json::array({{{"type", "KVZWaypointsContainer"},
                                                      {"oneway", road.oneway},
                                                      {"doubleLine", road.doubleLine},
                                                      {"width", road.width},
                                                      {"limitNodeDistance", road.limitNodeDistance},
                                                      {"doNotConnectTo", apart}}})},
                         {"children", waypoints}});
    }
    json lights = json::array();
    // In the order of junction.heads. A head that is not used is skipped without shifting the
    // names: if only the second is missing, the children are N, E and W.
    const char* names[4] = {"N", "S", "E", "W"};
    for (const city::SignalJunction& junction : model.signals) {
        json heads = json::array();
        for (int h = 0; h < 4; ++h) {
            const city::SignalHead& head = junction.heads[h];
            if (!head.used) continue;
            float r = head.yaw * 3.14159265f / 180.0f;
            // Yaw is in degrees from +z towards +x: 0 faces +z, 90 faces +x.
            glm::vec3 facing(std::sin(r), 0, std::cos(r));
            json lamps = json::array();
            const char* lampNames[3] = {"Red", "Yellow", "Green"};
            const char* lampColours[3] = {"#FF3B2E", "#FFB52E", "#3BFF7A"};
            for (int k = 0; k < 3; ++k) {
                // Red is on top at 4.0 above the pole's base point, yellow at 3.62 and green at
                // 3.24, each moved 0.22 forward so that it stands clear of the pole's axis.
                glm::vec3 p = head.pole + glm::vec3(0, 4.0f - 0.38f * float(k), 0) + facing * 0.22f;
                json lamp = Renderer(lampNames[k], "builtin/sphere",
                                     {{"colour", lampColours[k]},
                                      {"emission", lampColours[k]},
                                      {"emissionIntensity", 1.6},
                                      {"unlit", true}},
                                     false);
                lamp["position"] = Vec(p - junction.centre);  // in the crossing's space
                lamp["scale"] = json::array({0.26, 0.26, 0.12});
                lamp["rotation"] = json::array({0, head.yaw, 0});
                // All three lamps are written switched off, so none shows until something
                // activates it.
                lamp["active"] = false;
                lamps.push_back(lamp);
            }
            // The stop box follows the lamps as the head's fourth child and also starts inactive.
            // It is a trigger, so it reports contact without blocking, and its size is twice the
            // half extents the model stores.
            json stop = {{"name", "Stop"},
                         {"layer", "TransparentFX"},
                         {"position", Vec(head.stopCentre - junction.centre)},
                         {"rotation", json::array({0, head.stopYaw, 0})},
                         {"active", false},
                         {"components", json::array({{{"type", "BoxCollider"},
                                                      {"IsTrigger", true},
                                                      {"Size", Vec(head.stopHalf * 2.0f)}}})}};
            lamps.push_back(stop);
            heads.push_back({{"name", names[h]},
                             {"components", json::array({{{"type", "TrafficLight"}}})},
                             {"children", lamps}});
        }
        // The crossing carries the junction's centre as its position, which is why it was
        // subtracted from the lamps and stop boxes: with the centre at x 100, a lamp at 108 is
        // stored as 8. The heads between them have no position of their own.
        lights.push_back({{"name", "Lights_" + junction.id},
                          {"position", Vec(junction.centre)},
                          {"components",
                           json::array({{{"type", "TrafficLights2"}}, {{"type", "TFShiftHand2"}}})},
                          {"children", heads}});
    }
    return {{"object",
             {{"name", "Roads"},
              {"children", json::array({{{"name", "Lanes"}, {"children", roads}},
                                        {{"name", "Crossings"}, {"children", lights}}})}}}};
}

// Unlike the roads this is a bare component, not an object with children, and its points stay in
// the coordinates of the model.
json Routes(const city::CityModel& model) {
    json routes = json::array();
    for (const city::RouteLine& route : model.routes) {
        json points = json::array();
        for (glm::vec3 p : route.points)
            points.push_back(Vec(p));
        routes.push_back({{"name", route.name}, {"loop", route.loop}, {"points", points}});
    }
    return {{"type", "CityRoutes"}, {"Routes", routes}};
}

// Loads the plan, generates the whole city in memory, then writes textures, meshes and templates.
// Failing in the first two steps ends the bake; a failed picture or mesh only turns the result
// false.
bool Bake(const bake::BakeContext& context) {
    std::string error;
    auto plan = city::LoadPlanFile((context.content / "City/CityPlan.json").string(), error);
    if (!plan) {
        engine::LogError("[bake] city: {}", error);
        return false;
    }
    city::CityModel model;
    city::GenerateStats stats;
    engine::Image map;
    if (!city::Generate(*plan, model, error, &stats, &map)) {
        engine::LogError("[bake] city: {}", error);
        return false;
    }
    const fs::path& out = context.out;
    // Clearing the folder drops meshes of blocks that the new plan no longer has. It comes after
    // loading and generating, so a plan that fails leaves the previous output in place.
    fs::remove_all(out / "City");
    fs::create_directories(out / "City");
    bool ok = true;
    // Saving comes first in the expression, so one failed texture does not keep the others from
    // being painted.
    for (const std::string& name : city::TextureNames())
        ok = engine::SavePng(city::PaintTexture(name), (out / "City" / (name + ".png")).string()) &&
             ok;
    ok = engine::SavePng(map, (out / "City/Map.png").string()) && ok;

    json blocks = json::array(), detail = json::array(), solids = json::array();
    // The key pairs a block with a material, so each mesh has one material and a name of its own:
    // block (3, -2) gives the material's name followed by _3_-2. An empty mesh gets neither a file
    // nor a node.
    for (const auto& [key, mesh] : model.draw) {
        if (mesh.indices.empty()) continue;
        std::string name = fmt::format("{}_{}", city::Info(key.second).name, BlockName(key.first));
        ok = WriteMesh(out, "City/Blocks/" + name, mesh) && ok;
        // Ground is the one material here that casts no shadow.
        blocks.push_back(Renderer(name, "City/Blocks/" + name, MaterialJson(key.second, false),
                                  key.second != city::Material::Ground));
    }
    // Named by the same scheme as the blocks, so the separate folder is what keeps a detail mesh
    // from overwriting the block mesh with the same key. These nodes go on the Detail layer and
    // all cast shadows.
    for (const auto& [key, mesh] : model.detail) {
        if (mesh.indices.empty()) continue;
        std::string name = fmt::format("{}_{}", city::Info(key.second).name, BlockName(key.first));
        ok = WriteMesh(out, "City/Detail/" + name, mesh) && ok;
        detail.push_back(
            Renderer(name, "City/Detail/" + name, MaterialJson(key.second, true), true, "Detail"));
    }
    // Collision shapes get a MeshCollider and no renderer, so they are never drawn. The layer
    // follows from the kind of solid.
    for (const auto& [key, mesh] : model.solids) {
        if (mesh.indices.empty()) continue;
        std::string name = fmt::format("{}_{}", city::SolidName(key.second), BlockName(key.first));
        ok = WriteMesh(out, "City/Solids/" + name, mesh) && ok;
        solids.push_back({{"name", name},
                          {"layer", city::SolidLayer(key.second)},
                          {"components", json::array({{{"type", "MeshCollider"},
                                                       {"Mesh", "City/Solids/" + name}}})}});
    }
    // Water and horizon are written without the test for empty meshes, because the world below
    // refers to both files unconditionally.
    ok = WriteMesh(out, "City/Water", model.water) && ok;
    ok = WriteMesh(out, "City/Horizon", model.horizon) && ok;
    json walls = json::array();
    // Each wall becomes a box along the axes: only a position and a size are stored, the size
    // again twice the half extents.
    for (size_t i = 0; i < model.walls.size(); ++i)
        walls.push_back(
            {{"name", fmt::format("Wall{}", i)},
             {"position", Vec(model.walls[i].centre)},
             {"components", json::array({{{"type", "BoxCollider"},
                                          {"Size", Vec(model.walls[i].half * 2.0f)}}})}});
    // Paths in this tree have to match the files written above. The road network is not embedded
    // but named as the template City/Roads, which is the Roads.json written below.
    json world = {
        {"object",
         {{"name", "City"},
          {"children",
           json::array(
               {{{"name", "Blocks"}, {"children", blocks}},
                {{"name", "Detail"}, {"children", detail}},
                {{"name", "Solids"}, {"children", solids}},
                Renderer("Water", "City/Water",
                         {{"colour", "#FFFFFF"}, {"gloss", 0.9}, {"reflectivity", 0.55}}, false,
                         "Water"),
                Renderer("Horizon", "City/Horizon", {{"colour", "#FFFFFF"}, {"gloss", 0.0}}, false),
                {{"name", "Edge"}, {"children", walls}},
                {{"name", "SpawnPoint"},
                 {"position", Vec(model.spawn)},
                 {"rotation", json::array({0, model.spawnYaw, 0})}},
                {{"name", "Roads"}, {"template", "City/Roads"}}})}}}};
    // Each stream is a temporary that closes at the end of its statement, so one file is finished
    // before the next is opened. dump(1) indents by one space.
    std::ofstream(out / "City/CityWorld.json") << world.dump(1);
    std::ofstream(out / "City/Roads.json") << Roads(model).dump(1);
    std::ofstream(out / "City/Routes.json") << Routes(model).dump(1);
    engine::Log(
        "[bake] city: {} streets ({:.1f} km), {} junctions ({} signalled), {} blocks, {} + {} "
        "triangles drawn, {} to collide with, {} routes",
        stats.streets, stats.roadKilometres, stats.junctions, stats.signals, stats.blocks,
        stats.drawTriangles, stats.detailTriangles, stats.solidTriangles, model.routes.size());
    engine::Log("[bake] city: buildings: {} towers, {} old town, {} harbour, {} suburb, {} works",
                model.buildings[0], model.buildings[1], model.buildings[2], model.buildings[4],
                model.buildings[5]);
    // False when a texture, the map or a mesh could not be written, even though the bake ran
    // through to the end.
    return ok;
}

bake::Registrar registrar("city", Bake);

}  // namespace
