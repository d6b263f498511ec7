/*
 * Answers the services' questions about their surroundings: each function uses its hook when one
 * is set and otherwise falls back to a default, mostly the engine's. Hooks are looked up on every
 * call, so one installed or replaced later takes effect at once.
 */
#include "services/ServiceHooks.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/input/Input.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/System.h"
#include "engine/scene/audio/AudioSceneSystem.h"
#include "framework/utilities/Device.h"
#include "services/ServiceSettings.h"

namespace services {

// Built on the first call, so it can be used whatever order other globals are initialised in.
ServiceHooks& Hooks() {
    static engine::Static<ServiceHooks> hooks;
    return *hooks;
}

ServiceSettings& Settings() {
    static engine::Static<ServiceSettings> settings;
    return *settings;
}

std::string Localize(std::string_view key) {
    if (Hooks().localize) return Hooks().localize(key);
    return std::string(key);
}

void ShowMessage(const std::string& text, float seconds) {
    // Returning the hook's void call also skips the default below.
    if (Hooks().showMessage) return Hooks().showMessage(text, seconds);
    engine::Log("[GlobalMessage] {} ({} s)", text, seconds);
}

bool IsOnline() {
    return Hooks().online ? Hooks().online() : engine::Reachability::IsOnline();
}

std::chrono::system_clock::time_point Now() {
    return Hooks().now ? Hooks().now() : engine::Clock::Now();
}

std::filesystem::path ProfileFolder() {
    if (!Hooks().profileFolder.empty()) return Hooks().profileFolder;
    return engine::ProfileFolder();
}

std::string DeviceId() {
    return Hooks().deviceId ? Hooks().deviceId() : engine::DeviceIdentifier();
}

void SetAudioVolume(float volume) {
    if (Hooks().setAudioVolume) return Hooks().setAudioVolume(volume);
    // With no audio system running the change is dropped, and AudioVolume reports full volume, 1.
    if (auto* audio = engine::AudioSceneSystem::Get()) audio->Audio().SetGlobalVolume(volume);
}

float AudioVolume() {
    if (Hooks().audioVolume) return Hooks().audioVolume();
    if (auto* audio = engine::AudioSceneSystem::Get()) return audio->Audio().GlobalVolume();
    return 1;
}

void BlockInput(bool blocked) {
    if (Hooks().blockInput) return Hooks().blockInput(blocked);
    // By default only blocking acts: it releases what is held, and unblocking has nothing to
    // restore.
    if (auto* input = Device::Input(); input && blocked) input->ReleaseAll();
}

}  // namespace services
