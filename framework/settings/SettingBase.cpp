/*
 * Reads, checks and writes a setting's preference for the three supported value types. At start-up
 * SaveStartValue fills a missing key, then LoadFromPrefs takes the stored value or falls back to
 * the start value. Both loading and saving end in ApplyValue.
 */
#include "framework/settings/SettingBase.h"

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/utilities/PrefsRead.h"

namespace OptionSettings {

template <class T>
std::optional<T> TypedSetting<T>::Stored() const {
    const std::string key = this->PrefsName();
    std::optional<T> stored;
    if constexpr (std::is_same_v<T, float>) {
        stored = PrefsRead::TryGetFloat(key);
    } else if constexpr (std::is_same_v<T, bool>) {
        // Kept as the integer 1 or 0.
        if (auto number = PrefsRead::TryGetInt(key); number && (*number == 0 || *number == 1))
            stored = *number == 1;
    } else {
        stored = PrefsRead::TryGetInt(key);
    }
    // A readable value can still be out of range: a stored sensitivity of 1.5 fails Accepts, so
    // loading falls back to 0.5.
    if (stored && !this->Accepts(*stored)) stored.reset();
    // Warns only when the key exists; a missing key is normal and stays silent.
    if (!stored && engine::PlayerPrefs::HasKey(key))
        engine::LogWarning("[{}] The stored value is not valid; using the start value", key);
    return stored;
}

template <class T>
void TypedSetting<T>::SaveStartValue() {
    // Only presence is checked, so an invalid stored value is left for LoadFromPrefs to deal with.
    if (engine::PlayerPrefs::HasKey(this->PrefsName())) return;
    this->SetValue(this->StartValue());
    // SetValue saves only on a change. A start value equal to the initial one, such as false or 0,
    // would otherwise never create the key.
    SaveToPrefs();
}

template <class T>
void TypedSetting<T>::LoadFromPrefs() {
    this->SetValue(Stored().value_or(this->StartValue()));
    // Applied explicitly because SetValue does nothing when the loaded value equals the current
    // one.
    ApplyValue();
}

template <class T>
void TypedSetting<T>::SaveToPrefs() {
    const std::string key = this->PrefsName();
    if constexpr (std::is_same_v<T, float>)
        engine::PlayerPrefs::SetFloat(key, this->Value());
    else
        engine::PlayerPrefs::SetInt(key, static_cast<int>(this->Value()));
    ApplyValue();
}

// The member definitions are visible only here, so a setting of another type needs its own
// instantiation here and an extern declaration in the header.
template class TypedSetting<bool>;
template class TypedSetting<int>;
template class TypedSetting<float>;

}  // namespace OptionSettings
