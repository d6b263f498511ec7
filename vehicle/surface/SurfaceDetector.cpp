/*
 * Finds the surface or ground record that applies to a layer or an object, and falls back to
 * built-in records where the scene supplies no default. The layer index is filled once at awake
 * and only read afterwards, while ground components are looked up on first request and kept.
 */
#include "vehicle/surface/SurfaceDetector.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "vehicle/settings/B.h"

namespace Tovr {
namespace {

const SurfaceConfig& BuiltInDefault() {
    static const SurfaceConfig config;
    return config;
}

const GroundConfig& BuiltInGround() {
    static const GroundConfig config;
    return config;
}

}  // namespace

void SurfaceDetector::AwakeSingleton() {
    // The index points into _configs, so that vector must not grow or be reordered after this.
    // With two records on layer 8, emplace keeps the earlier one.
    for (const auto& config : _configs) {
        if (!_configsDict.emplace(config.Layer.value, &config).second)
            engine::LogError("[SurfaceDetector] Layer {} has two surfaces; the first counts",
                             config.Layer.value);
    }
}

const SurfaceConfig* SurfaceDetector::GetConfig(int layer) const {
    auto it = _configsDict.find(layer);
    return it == _configsDict.end() ? &DefaultConfig : it->second;
}

const SurfaceConfig* SurfaceDetector::Default() {
    if (auto* detector = Instance()) return &detector->DefaultConfig;
    return &BuiltInDefault();
}

const GroundConfig& GroundDetectionOld::DefaultGroundConfig() {
    if (!Instance()) {
        const std::string& path = B::ResourcesSettings().DefaultGroundDetection;
        engine::Object* made = path.empty() ? nullptr : engine::Resources::Instantiate(path);
        // A made object counts only if it also registered itself as the instance, since the return
        // below reads through it.
        if (made && Instance()) {
            engine::Log("GroundDetection has been created");
        } else {
            engine::LogError("[GroundDetectionOld] No ground lookup at '{}'", path);
            return BuiltInGround();
        }
    }
    return Instance()->_defaultGroundConfig;
}

IGroundEntity* GroundDetectionOld::GetGroundEntity(engine::Object& object) {
    GroundDetectionOld* detection = Instance();
    if (!detection) {
        engine::LogError("Scene without GroundDetection");
        return nullptr;
    }
    auto& cached = detection->_entities[&object];
    // A new entry holds an empty handle, so it mismatches and the component is looked up. A null
    // result is kept too.
    if (cached.object.Get() != &object) {
        cached.object = &object;
        cached.entity = object.GetComponent<IGroundEntity>();
    }
    return cached.entity.Get();
}

}  // namespace Tovr
