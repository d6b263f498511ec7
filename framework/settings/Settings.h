#pragma once
// The player's settings, each its own class with its key, start value, range
// and apply step.

#include "framework/settings/SettingBase.h"

namespace OptionSettings {

/// Steering sensitivity, 0.2 to 1.
class SettingSensitivity : public SettingFloat {
public:
    static constexpr float kMin = 0.2f, kMax = 1.0f;
    void SetValue(float v) override;
    float StartValue() const override { return 0.5f; }
    std::string PrefsName() const override { return "Sensitivity"; }

protected:
    bool Accepts(float v) const override { return v >= kMin && v <= kMax; }
};

/// On-screen button size, 0.2 to 1.
class SettingButtonSize : public SettingFloat {
public:
    static constexpr float kMin = 0.2f, kMax = 1.0f;
    void SetValue(float v) override;
    float StartValue() const override { return 0.5f; }
    std::string PrefsName() const override { return "ButtonSize"; }

protected:
    bool Accepts(float v) const override { return v >= kMin && v <= kMax; }
};

/// Speed and distance units: 0 kilometres, 1 miles. Every write also sets the
/// vehicle settings' unit, changed or not.
class SettingUnits : public SettingInt {
public:
    enum class MeasurementSystem { KM = 0, Mile = 1 };
    MeasurementSystem CurrentUnits = MeasurementSystem::KM;

    void SetValue(int v) override;
    int StartValue() const override { return 0; }
    std::string PrefsName() const override { return "Units"; }

protected:
    bool Accepts(int v) const override { return v == 0 || v == 1; }
};

class SettingSoundsVolume : public SettingFloat {
public:
    float StartValue() const override { return 1.0f; }
    std::string PrefsName() const override { return "SoundsVolume"; }
    void ApplyValue() override;

protected:
    bool Accepts(float v) const override { return v >= 0 && v <= 1; }
};

class SettingMusicVolume : public SettingFloat {
public:
    float StartValue() const override { return 0.8f; }
    std::string PrefsName() const override { return "MusicVolume"; }
    void ApplyValue() override;

protected:
    bool Accepts(float v) const override { return v >= 0 && v <= 1; }
};

/// Render resolution: 0 low, 1 medium, 2 high, as fractions of the screen.
class SettingScreenResolution : public SettingInt {
public:
    static constexpr float LOW_COEFF = 0.4f;
    static constexpr float MEDIUM_COEFF = 0.7f;
    static constexpr float HIGH_COEFF = 1.0f;

    int _maxResolution[2] = {0, 0};  // screen width and height when loaded

    void LoadFromPrefs() override;
    /// The stored value on phones; high elsewhere.
    int Value() const override;
    int StartValue() const override { return 2; }
    std::string PrefsName() const override { return "ScreenResolution"; }
    void ApplyValue() override;
    static float GetCoeff(int v);

protected:
    bool Accepts(int v) const override { return v >= 0 && v <= 2; }
};

/// Target frame rate 30 when locked, else 60.
class SettingLockFPS : public SettingBool {
public:
    static constexpr int kLockedFramesPerSecond = 30;
    static constexpr int kFreeFramesPerSecond = 60;
    bool StartValue() const override { return false; }
    std::string PrefsName() const override { return "LockFPS"; }
    void ApplyValue() override;
};

/// Effects quality, Low 0 to VeryHigh 3; starts by the device's memory on phones.
class SettingQuality : public SettingInt {
public:
    static constexpr int kIosMegabytesPerLevel = 970;
    static constexpr int kMegabytesPerLevel = 2100;
    int StartValue() const override;
    std::string PrefsName() const override { return "EffectsQuality"; }
    void ApplyValue() override;

protected:
    bool Accepts(int v) const override { return v >= 0 && v <= 3; }
};

class SettingLeftHandControl : public SettingBool {
public:
    bool StartValue() const override { return false; }
    std::string PrefsName() const override { return "LeftHandControl"; }
};

/// A frame-rate choice the registry does not make: 0 is 30, 1 is 60, 2 is 120.
class SettingTargetFPS : public SettingInt {
public:
    int StartValue() const override { return 0; }
    std::string PrefsName() const override { return "TargetFPS"; }
    void ApplyValue() override;
};

}  // namespace OptionSettings
