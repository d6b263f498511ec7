/*
 * Turns a car's JSON file into a CarShape in a single pass. Small readers take pairs, triples and
 * profiles by index, and the JSON library throws when an entry is missing or has the wrong type.
 * ReadCarShape catches that in one place, so its caller gets either a shape read to the end or
 * nothing, with the reason in the log. Keys read with at() are required, those read with value()
 * are optional.
 */
#include "bake/CarShape.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace bake {
namespace {

using Json = nlohmann::json;

Profile ReadProfile(const Json& json) {
    std::vector<std::pair<float, float>> points;
    for (const auto& p : json)
        points.emplace_back(p.at(0).get<float>(), p.at(1).get<float>());
    return Profile(std::move(points));
}

glm::vec2 Vec2(const Json& json) {
    return {json.at(0).get<float>(), json.at(1).get<float>()};
}

glm::vec3 Vec3(const Json& json) {
    return {json.at(0).get<float>(), json.at(1).get<float>(), json.at(2).get<float>()};
}

}  // namespace

std::optional<CarShape> ReadCarShape(const std::filesystem::path& file) {
    try {
        std::ifstream in(file);
        // A file that cannot be opened needs no test of its own: parsing the failed stream throws
        // and ends in the same handler as bad JSON.
        const Json json = Json::parse(in);
        CarShape s;
        s.name = json.at("name").get<std::string>();
        s.front = json.at("front").get<float>();
        s.rear = json.at("rear").get<float>();
        s.sill = ReadProfile(json.at("sill"));
        s.belt = ReadProfile(json.at("belt"));
        s.roof = ReadProfile(json.at("roof"));
        s.width = ReadProfile(json.at("width"));
        s.roofWidth = ReadProfile(json.at("roofWidth"));
        // The member itself is the fallback, so an absent key keeps the default from the struct. A
        // key that is present with the wrong type still throws.
        s.noseBulge = json.value("noseBulge", s.noseBulge);
        s.tailBulge = json.value("tailBulge", s.tailBulge);
        s.windscreen = Vec2(json.at("windscreen"));
        s.rearWindow = Vec2(json.at("rearWindow"));
        for (const auto& w : json.at("sideWindows"))
            s.sideWindows.push_back(Vec2(w));
        const Json& wheels = json.at("wheels");
        s.wheelFront = wheels.at("front").get<float>();
        s.wheelRear = wheels.at("rear").get<float>();
        s.wheelRadius = wheels.at("radius").get<float>();
        s.archGap = wheels.value("archGap", s.archGap);
        s.bumperDepth = json.value("bumperDepth", s.bumperDepth);
        s.bumperTop = json.value("bumperTop", s.bumperTop);
        // On a const object operator[] requires an existing key, so contains() has to be asked
        // first.
        if (json.contains("grille")) s.grille = Vec3(json["grille"]);
        for (const auto& l : json.value("lamps", Json::array())) {
            Lamp lamp;
            lamp.name = l.at("name").get<std::string>();
            lamp.centre = Vec3(l.at("centre"));
            lamp.size = Vec2(l.at("size"));
            lamp.depth = l.value("depth", lamp.depth);
            lamp.mirrored = l.value("mirrored", true);
            s.lamps.push_back(lamp);
        }
        if (json.contains("spoiler")) {
            const Json& sp = json["spoiler"];
            s.spoiler = Spoiler{sp.at("z").get<float>(), sp.at("height").get<float>(),
                                sp.at("halfSpan").get<float>(), sp.at("chord").get<float>()};
        }
        s.roofBars = json.value("roofBars", false);
        if (json.contains("bed")) {
            s.bed = Vec2(json["bed"]);
            // There is no key for the cover: giving a bed span is what turns it on.
            s.bedCover = true;
        }
        return s;
    } catch (const std::exception& e) {
        engine::LogError("[bake] car shape '{}': {}", file.string(), e.what());
        return std::nullopt;
    }
}

}  // namespace bake
