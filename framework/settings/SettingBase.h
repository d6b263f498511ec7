#pragma once
// One player setting: a typed value with a preference key, a start value, a
// change event and an apply step that pushes the value into the engine or
// another part of the game. A change is stored and applied the moment it
// happens. A stored value that is missing, of another kind or outside the
// setting's range reads as the start value.

#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace OptionSettings {

class ISetting {
public:
    virtual ~ISetting() = default;
    virtual void SaveStartValue() = 0;
    virtual void LoadFromPrefs() = 0;
    virtual void SaveToPrefs() = 0;
};

template <class T>
class SettingBase : public ISetting {
public:
    /// Starts with one do-nothing handler, so raising never tests for listeners.
    engine::Event<T> onSwitch;

    SettingBase() {
        onSwitch.Subscribe([](T) {});
    }

    virtual T Value() const { return value; }
    /// Nothing when unchanged; else stores it, raises onSwitch, saves and applies.
    virtual void SetValue(T v) {
        if (v == value) return;
        value = v;
        onSwitch.Raise(v);
        SaveToPrefs();
    }
    virtual T StartValue() const { return startValue_; }
    virtual std::string PrefsName() const { return prefsName_; }

protected:
    /// Whether a stored value is one this setting can hold.
    virtual bool Accepts(T) const { return true; }

    T value{};

private:
    T startValue_{};
    std::string prefsName_;
};

/// The typed bases; each adds the apply step.
template <class T>
class TypedSetting : public SettingBase<T> {
public:
    void SaveStartValue() override;
    void LoadFromPrefs() override;
    void SaveToPrefs() override;
    virtual void ApplyValue() {}

protected:
    /// The stored value, when present, readable and accepted.
    std::optional<T> Stored() const;
};

using SettingBool = TypedSetting<bool>;
using SettingInt = TypedSetting<int>;
using SettingFloat = TypedSetting<float>;

extern template class TypedSetting<bool>;
extern template class TypedSetting<int>;
extern template class TypedSetting<float>;

}  // namespace OptionSettings
