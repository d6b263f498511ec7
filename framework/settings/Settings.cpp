/*
 * Limits or extends writes for some settings and pushes values into the audio manager, the device
 * and the effects controller. The ApplyValue overrides are reached from the base class after a
 * load or a save. They read Value() rather than the field, so an override of Value, as for screen
 * resolution, decides what is applied.
 */
#include "framework/settings/Settings.h"

#include <algorithm>

#include "framework/audio/AudioManager.h"
#include "framework/settings/quality/QualityEffectsController.h"
#include "framework/utilities/Device.h"
#include "vehicle/settings/B.h"  // upward: the units setting sets the vehicle settings' unit

namespace OptionSettings {

void SettingSensitivity::SetValue(float v) {
    // Clamped before the base compares, so at a current value of 1 a write of 1.7 becomes 1 and
    // counts as unchanged.
    SettingFloat::SetValue(std::clamp(v, kMin, kMax));
}

void SettingButtonSize::SetValue(float v) {
    SettingFloat::SetValue(std::clamp(v, kMin, kMax));
}

void SettingUnits::SetValue(int v) {
    // The base returns early on an unchanged value, so the units are set outside it. Loading 0
    // over the initial 0 must still reach the vehicle settings.
    SettingInt::SetValue(v);
    const bool miles = value != 0;
    CurrentUnits = miles ? MeasurementSystem::Mile : MeasurementSystem::KM;
    Tovr::B::GameSettings().EnumMeasurementSystem =
        miles ? Tovr::MeasurementSystem::Mile : Tovr::MeasurementSystem::KM;
}

void SettingSoundsVolume::ApplyValue() {
    // With no audio manager the value is still kept and stored, just not applied.
    if (auto* audio = Audio::AudioManager::Instance()) audio->SetSoundsVolume(Value());
}

void SettingMusicVolume::ApplyValue() {
    if (auto* audio = Audio::AudioManager::Instance()) audio->SetMusicVolume(Value());
}

void SettingScreenResolution::LoadFromPrefs() {
    // The size must be captured before the base load, which ends in ApplyValue and scales these
    // numbers. Scaling from this saved size keeps repeated changes from compounding.
    _maxResolution[0] = Device::ScreenWidth();
    _maxResolution[1] = Device::ScreenHeight();
    SettingInt::LoadFromPrefs();
}

int SettingScreenResolution::Value() const {
    return Device::IsPhone() ? value : StartValue();
}

float SettingScreenResolution::GetCoeff(int v) {
    switch (v) {
        case 0:
            return LOW_COEFF;
        case 1:
            return MEDIUM_COEFF;
        // Every value other than 0 and 1 gets full resolution.
        default:
            return HIGH_COEFF;
    }
}

void SettingScreenResolution::ApplyValue() {
    // On a 2000 by 1000 screen, low gives 800 by 400; fractions are cut off.
    const float k = GetCoeff(Value());
    Device::SetResolution(static_cast<int>(_maxResolution[0] * k),
                          static_cast<int>(_maxResolution[1] * k), Device::IsPhone());
}

void SettingLockFPS::ApplyValue() {
    Device::SetTargetFrameRate(Value() ? kLockedFramesPerSecond : kFreeFramesPerSecond);
}

int SettingQuality::StartValue() const {
    if (!Device::IsPhone()) return 3;
    const int perLevel =
        Device::Platform() == DevicePlatform::Ios ? kIosMegabytesPerLevel : kMegabytesPerLevel;
    // Integer division gives the level: 4000 MB is 4000 / 2100 = 1 on other phones, while on iOS
    // 4000 / 970 = 4 is clamped to 3.
    return std::clamp(Device::SystemMemoryMegabytes() / perLevel, 0, 3);
}

void SettingQuality::ApplyValue() {
    using OptionSettings::Quality::QualityEffectsController;
    QualityEffectsController::SetCurrentQualityLevel(
        static_cast<QualityEffectsController::QualityLevel>(Value()));
    // The level is set first so that the scene update runs with the new one.
    QualityEffectsController::UpdateSceneQuality();
    Device::SetQualityLevel(Value());
}

void SettingTargetFPS::ApplyValue() {
    switch (Value()) {
        case 0:
            Device::SetTargetFrameRate(30);
            break;
        case 1:
            Device::SetTargetFrameRate(60);
            break;
        case 2:
            Device::SetTargetFrameRate(120);
            break;
        // Any other value leaves the current frame rate as it is.
        default:
            break;
    }
}

}  // namespace OptionSettings
