#include "vehicle/surface/SurfaceDetector.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"

namespace Tovr {
namespace {

engine::Static<engine::Handle<SurfaceDetector>> instance;

const SurfaceConfig& BuiltInDefault() {
    static const SurfaceConfig config;
    return config;
}

}  // namespace

SurfaceDetector* SurfaceDetector::Instance() {
    return instance->Get();
}

void SurfaceDetector::Awake() {
    if (instance->Get() && instance->Get() != this) {
        engine::LogWarning("[SurfaceDetector] A second detector on {} is ignored",
                           GetObject().name);
        return;
    }
    *instance = this;
    for (const auto& config : Configs) {
        if (!_configsDict.emplace(config.Layer.value, &config).second)
            engine::LogError("[SurfaceDetector] Layer {} has two surfaces; the first counts",
                             config.Layer.value);
    }
}

void SurfaceDetector::OnDestroy() {
    if (instance->Get() == this) *instance = nullptr;
}

const SurfaceConfig* SurfaceDetector::GetConfig(int layer) const {
    auto it = _configsDict.find(layer);
    return it == _configsDict.end() ? &DefaultConfig : it->second;
}

const SurfaceConfig* SurfaceDetector::Default() {
    if (auto* detector = Instance()) return &detector->DefaultConfig;
    return &BuiltInDefault();
}

}  // namespace Tovr
