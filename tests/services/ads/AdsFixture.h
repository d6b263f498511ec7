#pragma once
// The advertising facade on either adapter, over the placeholder ads, with
// the sound level, input and messages it touches recorded.

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/PlaceholderAds.h"
#include "framework/utilities/Device.h"
#include "services/ServiceSettings.h"
#include "services/ads/AdvertisingViewer.h"
#include "tests/services/ServicesFixture.h"

namespace services::testing {

class AdsFixture : public ServicesFixture {
protected:
    static constexpr float kMusicVolume = 0.8f;

    void SetUp() override {
        ServicesFixture::SetUp();
        online = true;
        volume = kMusicVolume;
        inputBlocked = false;
        messages.clear();
        auto& hooks = Hooks();
        hooks.online = [this] { return online; };
        hooks.setAudioVolume = [this](float v) { volume = v; };
        hooks.audioVolume = [this] { return volume; };
        hooks.musicVolume = [] { return kMusicVolume; };
        hooks.blockInput = [this](bool blocked) { inputBlocked = blocked; };
        hooks.showMessage = [this](const std::string& text, float) { messages.push_back(text); };
        hooks.localize = [](std::string_view key) { return "<" + std::string(key) + ">"; };
        Placeholder().options.closeAtEnd = true;
    }

    static engine::PlaceholderAds& Placeholder() { return engine::PlaceholderAds::Shared(); }

    /// The facade on the phone's or the web's adapter, its service started and
    /// its ads loaded.
    AdvertisingViewer& StartAds(bool phone, bool waitForAds = true) {
        Device::SetPlatform(phone ? DevicePlatform::Android : DevicePlatform::Desktop);
        loading = world.CreateObject("LoadingCanvas");
        loading->SetActive(false);
        AdvertisingViewer& ads = AdvertisingViewer::Instance();
        ads.LoadingScreen = loading;
        Run(waitForAds ? 1.0f : 0.05f);
        return ads;
    }

    bool online = true;
    float volume = kMusicVolume;
    bool inputBlocked = false;
    std::vector<std::string> messages;
    engine::Object* loading = nullptr;
};

}  // namespace services::testing
