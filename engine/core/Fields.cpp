/*
 * Holds the parts of a field walk that need no template: error text, reference lookup, asset
 * loading and the Euler conversion. A failed lookup goes through Error and gives back null, so the
 * walk carries on.
 */
#include "engine/core/Fields.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"

namespace engine {

FieldList::FieldList(Mode mode, Json& json, ReferenceMap* references, std::string file)
    : mode_(mode), json_(&json), references_(references), file_(std::move(file)) {}

void FieldList::Error(std::string_view message) {
    std::string where;
    for (const auto& part : path_) {
        // Names are joined with dots, but an index follows its list directly: "waves", "[2]",
        // "speed" becomes waves[2].speed.
        if (!where.empty() && part.front() != '[') where += '.';
        where += part;
    }
    errors_.push_back(fmt::format("{}: {}: {}", file_, where, message));
}

Object* FieldList::ResolveObject(const Json& j) {
    // Without a reference map each lookup ends as an error.
    Object* object = references_ ? references_->ResolveObject(j) : nullptr;
    if (!object) Error("the reference " + j.dump() + " names no object");
    return object;
}

std::shared_ptr<Asset> FieldList::LoadAsset(const Json& j) {
    if (!j.is_string()) {
        Error("expected a resource path");
        return nullptr;
    }
    auto asset = Resources::LoadAsset(j.get<std::string>());
    if (!asset) Error("no asset at '" + j.get<std::string>() + "'");
    return asset;
}

glm::quat QuatFromJson(const glm::vec3& eulerDegrees) {
    return QuatFromEuler(eulerDegrees);
}
glm::vec3 QuatToJson(const glm::quat& rotation) {
    return EulerFromQuat(rotation);
}

}  // namespace engine
