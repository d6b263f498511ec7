/*
 * Reads a city plan from JSON and checks it while reading. LoadPlanFile parses the text and passes
 * the tree to ParsePlan, which runs Parse and turns thrown faults into an error string. Parse
 * leans on small readers that throw on bad shapes, and it reads road types and junctions before
 * the roads and routes that refer to them by name. Absent optional keys keep the defaults of the
 * plan structs.
 */
#include "driving/city/CityPlan.h"

#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace city {
namespace {

using nlohmann::json;

// Thrown by the readers below and caught in ParsePlan. It does not derive from std::exception, so
// a reader called from elsewhere needs its own handler for it.
struct Fault {
    std::string message;
};

// The size is tested before the elements because indexing a const array past its end is undefined
// in this JSON library. `what` names the place in the plan for the message.
glm::vec2 Vec2(const json& node, const std::string& what) {
    if (!node.is_array() || node.size() != 2 || !node[0].is_number() || !node[1].is_number())
        throw Fault{fmt::format("{}: expected [x, z]", what)};
    return {node[0].get<float>(), node[1].get<float>()};
}

Polygon ReadPolygon(const json& node, const std::string& what) {
    if (!node.is_array() || node.size() < 3)
        throw Fault{fmt::format("{}: expected at least three corners", what)};
    Polygon polygon;
    for (const json& corner : node)
        polygon.push_back(Vec2(corner, what));
    return polygon;
}

// An absent key leaves value as it was, which is how the struct defaults survive. A key with a
// value of the wrong type, null included, throws a JSON exception that ParsePlan reports.
template <class T>
void Read(const json& node, const char* key, T& value) {
    if (auto it = node.find(key); it != node.end()) value = it->template get<T>();
}

// Compares with StyleName so that the spelling lives in one place. A new style must also join this
// list, or plans that use it are refused. The match is exact, so "Towers" is unknown while
// "towers" is found.
Style ReadStyle(const std::string& name) {
    for (Style style : {Style::Towers, Style::OldTown, Style::Harbour, Style::Park, Style::Suburb,
                        Style::Industrial})
        if (name == StyleName(style)) return style;
    throw Fault{fmt::format("unknown district style '{}'", name)};
}

TerrainPlan ReadTerrain(const json& node) {
    TerrainPlan terrain;
    Read(node, "base", terrain.baseHeight);
    Read(node, "seaLevel", terrain.seaLevel);
    Read(node, "seaFloor", terrain.seaFloor);
    Read(node, "quayHeight", terrain.quayHeight);
    Read(node, "edgeStart", terrain.edgeStart);
    Read(node, "edgeHeight", terrain.edgeHeight);
    if (node.contains("sea")) terrain.sea = ReadPolygon(node["sea"], "terrain.sea");
    for (const json& hill : node.value("hills", json::array())) {
        Hill h;
        h.at = Vec2(hill.at("at"), "hill.at");
        Read(hill, "height", h.height);
        Read(hill, "radius", h.radius);
        // The default radius is 0, so a hill that leaves the key out is refused here as well.
        if (h.radius <= 0) throw Fault{"hill.radius must be above 0"};
        terrain.hills.push_back(h);
    }
    return terrain;
}

RoadType ReadRoadType(const std::string& name, const json& node) {
    RoadType type;
    type.name = name;
    Read(node, "lanes", type.lanesEachWay);
    Read(node, "lane", type.laneWidth);
    Read(node, "median", type.median);
    Read(node, "sidewalk", type.sidewalk);
    Read(node, "trafficOffset", type.trafficOffset);
    Read(node, "centreLine", type.centreLine);
    Read(node, "medianTrees", type.medianTrees);
    Read(node, "guardRails", type.guardRails);
    Read(node, "lamps", type.lamps);
    Read(node, "trees", type.trees);
    if (type.lanesEachWay < 1 || type.laneWidth < 2.5f)
        throw Fault{fmt::format("road type '{}': at least one lane of 2.5 m", name)};
    // HalfRoad depends on lanes, lane width and median, so this test must follow their reading.
    // With 2 lanes of 3.5 m and a 2 m median it is 1 + 7 = 8 m, and an offset of 8.5 is refused.
    if (type.trafficOffset <= 0 || type.trafficOffset > type.HalfRoad())
        throw Fault{fmt::format("road type '{}': the traffic lane lies off the road", name)};
    return type;
}

// Districts, road types, junctions and roads must be present, since at() throws without them; the
// other sections may be left out. The plan is returned only if nothing threw, so a caller never
// sees a half-read one.
CityPlan Parse(const json& root) {
    CityPlan plan;
    Read(root, "name", plan.name);
    Read(root, "seed", plan.seed);
    Read(root, "blockSize", plan.blockSize);
    // The four numbers are min x, min z, max x, max z. They are packed into pairs so that Vec2
    // checks that they are numbers; fewer than four makes at() throw.
    if (root.contains("bounds")) {
        const json& b = root["bounds"];
        plan.boundsMin = Vec2(json::array({b.at(0), b.at(1)}), "bounds");
        plan.boundsMax = Vec2(json::array({b.at(2), b.at(3)}), "bounds");
    }
    plan.terrain = ReadTerrain(root.value("terrain", json::object()));
    for (const json& d : root.at("districts")) {
        District district;
        district.name = d.at("name").get<std::string>();
        district.style = ReadStyle(d.at("style").get<std::string>());
        district.area = ReadPolygon(d.at("area"), "district " + district.name);
        plan.districts.push_back(std::move(district));
    }
    for (const auto& [name, node] : root.at("roadTypes").items())
        plan.roadTypes[name] = ReadRoadType(name, node);
    // The library keeps object keys sorted, so junctions come in the order of their ids, not in
    // the order of the file.
    for (const auto& [id, node] : root.at("junctions").items()) {
        Junction junction;
        junction.id = id;
        junction.at = Vec2(node.at("at"), "junction " + id);
        Read(node, "lights", junction.lights);
        if (node.contains("height")) junction.height = node["height"].get<float>();
        plan.junctions.push_back(junction);
    }
    for (const json& r : root.at("roads")) {
        RoadPlan road;
        road.from = r.at("from").get<std::string>();
        road.to = r.at("to").get<std::string>();
        road.type = r.at("type").get<std::string>();
        // The fallback name is built from both ends, as in "a-b", so from and to must be read
        // first. Later messages use it to point at the road.
        road.name = r.value("name", road.from + "-" + road.to);
        for (const json& p : r.value("via", json::array()))
            road.via.push_back(Vec2(p, "road " + road.name));
        // Without this key the optional stays empty, which tells a level road from one with a
        // bridge.
        if (r.contains("bridge")) {
            Bridge bridge;
            Read(r["bridge"], "from", bridge.from);
            Read(r["bridge"], "to", bridge.to);
            Read(r["bridge"], "height", bridge.height);
            Read(r["bridge"], "ramp", bridge.ramp);
            road.bridge = bridge;
        }
        // These checks need the road types and junctions already in the plan; moving the roads
        // section above them would refuse each road.
        if (!plan.roadTypes.count(road.type))
            throw Fault{fmt::format("road {}: unknown type '{}'", road.name, road.type)};
        if (!plan.FindJunction(road.from) || !plan.FindJunction(road.to))
            throw Fault{fmt::format("road {}: unknown junction", road.name)};
        // Even a road with via points may not return to its own start, so a ring needs at least
        // two junctions and two roads.
        if (road.from == road.to)
            throw Fault{fmt::format("road {}: ends where it starts", road.name)};
        plan.roads.push_back(std::move(road));
    }
    for (const json& l : root.value("lots", json::array())) {
        Lot lot;
        lot.name = l.value("name", "lot");
        lot.area = ReadPolygon(l.at("area"), "lot " + lot.name);
        Read(l, "surface", lot.surface);
        plan.lots.push_back(std::move(lot));
    }
    for (const json& r : root.value("ramps", json::array())) {
        Ramp ramp;
        ramp.at = Vec2(r.at("at"), "ramp");
        Read(r, "yaw", ramp.yaw);
        Read(r, "length", ramp.length);
        Read(r, "width", ramp.width);
        Read(r, "height", ramp.height);
        plan.ramps.push_back(ramp);
    }
    for (const json& l : root.value("landmarks", json::array())) {
        Landmark landmark;
        landmark.kind = l.at("kind").get<std::string>();
        landmark.at = Vec2(l.at("at"), "landmark " + landmark.kind);
        Read(l, "yaw", landmark.yaw);
        Read(l, "scale", landmark.scale);
        plan.landmarks.push_back(std::move(landmark));
    }
    for (const json& r : root.value("routes", json::array())) {
        RoutePlan route;
        route.name = r.at("name").get<std::string>();
        route.through = r.at("through").get<std::vector<std::string>>();
        Read(r, "loop", route.loop);
        // Checks the ids one by one so that the message can name the one that is wrong.
        for (const std::string& id : route.through)
            if (!plan.FindJunction(id))
                throw Fault{fmt::format("route {}: unknown junction '{}'", route.name, id)};
        plan.routes.push_back(std::move(route));
    }
    if (root.contains("spawn")) {
        plan.spawn.at = Vec2(root["spawn"].at("at"), "spawn");
        Read(root["spawn"], "yaw", plan.spawn.yaw);
    }
    return plan;
}

}  // namespace

// Searches in order and returns null for an unknown id. The pointer goes into the junctions
// vector, so it is lost when that vector grows.
const Junction* CityPlan::FindJunction(const std::string& id) const {
    for (const Junction& junction : junctions)
        if (junction.id == id) return &junction;
    return nullptr;
}

// Covers faults found by the readers and those thrown by the JSON library, such as a missing key.
// On success error is left untouched, so test the returned optional and not the string.
std::optional<CityPlan> ParsePlan(const nlohmann::json& json, std::string& error) {
    try {
        return Parse(json);
    } catch (const Fault& fault) {
        error = fault.message;
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
    }
    return std::nullopt;
}

std::optional<CityPlan> LoadPlanFile(const std::string& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file;
        return std::nullopt;
    }
    // The arguments mean no callback, no exceptions and comments allowed. Bad syntax therefore
    // gives a discarded value, tested next, and plan files may hold comments.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false, true);
    if (json.is_discarded()) {
        error = file + ": not valid JSON";
        return std::nullopt;
    }
    auto plan = ParsePlan(json, error);
    if (!plan) error = file + ": " + error;
    return plan;
}

// These are also the spellings a plan file must use, because ReadStyle compares with them.
// Changing one breaks existing plans.
const char* StyleName(Style style) {
    switch (style) {
        case Style::Towers:
            return "towers";
        case Style::OldTown:
            return "oldtown";
        case Style::Harbour:
            return "harbour";
        case Style::Park:
            return "park";
        case Style::Suburb:
            return "suburb";
        case Style::Industrial:
            return "industrial";
    }
    return "towers";
}

}  // namespace city
