/*
 * Loads the localization asset on first use and answers text requests from a cache of the current
 * language's texts, scanning that language's data when the cache has no entry. SetLanguage is
 * where a switch takes effect: it stores the choice, refills the cache and then raises
 * OnLanguageChange, and a stored choice reaches it through LoadStoreLanguage(true). The current
 * language is a position in Languages, not a LanguageId. The preference store holds that same
 * position, so reordering Languages changes what a stored number selects.
 */
#include "framework/localization/mv_Localization.h"

#include <regex>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/utilities/Device.h"
#include "framework/utilities/PrefsRead.h"

namespace {

engine::Static<std::shared_ptr<mv_Localization>>& Data() {
    static engine::Static<std::shared_ptr<mv_Localization>> data;
    return data;
}

// Device languages that read the Russian texts.
bool CountsAsRussian(std::string_view name) {
    return name == "Ukrainian" || name == "Byelorussian";
}

}  // namespace

void mv_LanguageTexts::PrintText() const {
    std::string all;
    for (const TextData& data : Data)
        all += data.Text + "\n";
    engine::Log("{}", all);
}

void mv_Localization::Fields(engine::FieldList& field) {
    field("DefaultLanguage", DefaultLanguage);
    field("Languages", Languages);
    field("AllowEditsStringsID", AllowEditsStringsID);
    field("ColumnsWidth", ColumnsWidth);
}

mv_Localization* mv_Localization::Instance() {
    auto& data = *Data();
    // A failed load leaves the pointer null, so the next call tries again.
    // LoadStoreLanguage(false) only sets the position and raises no event; until SetLanguage runs,
    // Lookup fills the cache key by key.
    if (!data) {
        data = engine::Resources::Load<mv_Localization>(kResourcePath);
        if (data) data->LoadStoreLanguage(false);
    }
    return data.get();
}

void mv_Localization::SetStartLanguage() {
    mv_Localization* localization = Instance();
    if (!localization) return;
    if (engine::PlayerPrefs::HasKey(LANGUAGEKEY)) {
        localization->LoadStoreLanguage(false);
    } else {
        std::string device = Device::SystemLanguage();
        // Renamed before the search because languages are matched by exact name.
        if (CountsAsRussian(device)) device = "Russian";
        for (size_t i = 0; i < localization->Languages.size(); ++i)
            if (localization->Languages[i].LanguageName == device) {
                engine::PlayerPrefs::SetInt(LANGUAGEKEY, static_cast<int>(i));
                localization->currentLanguageId_ = static_cast<int>(i);
                break;
            }
    }
    // Reads the choice back and applies it. If no language matched the device, nothing was stored,
    // so this falls to position 0, which SetLanguage then stores for the next start.
    localization->LoadStoreLanguage(true);
}

std::string mv_Localization::GetLocalizedText(std::string_view key) {
    mv_Localization* localization = Instance();
    return localization ? localization->GetText(key) : std::string(key);
}

std::string mv_Localization::GetLocalizedText(int index) {
    mv_Localization* localization = Instance();
    return localization ? localization->GetText(index) : "No located ID: " + std::to_string(index);
}

int mv_Localization::LoadStoreLanguage(bool apply) {
    const std::optional<int> stored = PrefsRead::TryGetInt(LANGUAGEKEY);
    // With 3 languages a stored 2 is kept, while 3 or -1 falls back to 0.
    const bool valid = stored && *stored >= 0 && *stored < static_cast<int>(Languages.size());
    if (!stored && engine::PlayerPrefs::HasKey(LANGUAGEKEY))
        engine::LogWarning(
            "[mv_Localization::LoadStoreLanguage] The stored language is "
            "unreadable; using the first");
    if (stored && !valid)
        engine::LogWarning(
            "[mv_Localization::LoadStoreLanguage] Stored language {} is not one of "
            "the {} languages; using the first",
            *stored, Languages.size());
    currentLanguageId_ = valid ? *stored : 0;
    if (apply) SetLanguage(currentLanguageId_);
    return currentLanguageId_;
}

void mv_Localization::SetLanguage(int id) {
    if (id < 0 || id >= static_cast<int>(Languages.size())) return;
    currentLanguageId_ = id;
    engine::PlayerPrefs::SetInt(LANGUAGEKEY, id);
    // Cleared before refilling, since emplace keeps an existing entry and would leave the old
    // language's text under a shared key. For the same reason the first of two entries with one
    // StringID wins, as it does in Lookup's scan.
    cachedText_.clear();
    if (const mv_LanguageTexts* texts = CurrentTexts())
        for (const auto& data : texts->Data)
            cachedText_.emplace(data.StringID, data.Text);
    // Raised last, so listeners that call GetText already read the new language.
    if (!OnLanguageChange.Empty()) OnLanguageChange.Raise(cachedText_);
}

const mv_Localization::mv_LanguageInfo& mv_Localization::GetCurrentLanguage() const {
    // Static, so the returned reference outlives the call; its null Text makes CurrentTexts return
    // null.
    static const mv_LanguageInfo kNone;
    if (currentLanguageId_ < 0 || currentLanguageId_ >= static_cast<int>(Languages.size()))
        return kNone;
    return Languages[currentLanguageId_];
}

const mv_LanguageTexts* mv_Localization::CurrentTexts() const {
    return GetCurrentLanguage().Text.get();
}

std::optional<std::string> mv_Localization::Lookup(std::string_view key) {
    if (auto it = cachedText_.find(key); it != cachedText_.end()) return it->second;
    // Finds keys that AddText appended after the cache was built, and refills it after FlushCache.
    // A miss is not cached, so a key added later is found on the next call.
    if (const mv_LanguageTexts* texts = CurrentTexts())
        for (const auto& data : texts->Data)
            if (data.StringID == key) {
                cachedText_.emplace(data.StringID, data.Text);
                return data.Text;
            }
    return std::nullopt;
}

std::string mv_Localization::GetText(std::string_view key) {
    return Lookup(key).value_or(std::string(key));
}

bool mv_Localization::TryGetText(std::string_view key, std::string& text) {
    std::optional<std::string> found = Lookup(key);
    // A miss empties the caller's string, where GetText would give the key.
    text = found.value_or(std::string());
    return found.has_value();
}

std::string mv_Localization::GetText(int index) {
    const mv_LanguageTexts* texts = CurrentTexts();
    if (texts && index >= 1 && index < static_cast<int>(texts->Data.size()))
        return texts->Data[index].Text;
    return "No located ID: " + std::to_string(index);
}

std::string mv_Localization::GetTextPlural(std::string_view key) {
    const mv_LanguageTexts* texts = CurrentTexts();
    return GetText(key) + (texts ? texts->PlurarLetter : std::string());
}

std::string mv_Localization::GetTextPlural(int index) {
    const mv_LanguageTexts* texts = CurrentTexts();
    return GetText(index) + (texts ? texts->PlurarLetter : std::string());
}

std::vector<std::string> mv_Localization::GetTextArray(const std::vector<int>& indices) {
    std::vector<std::string> texts;
    for (int index : indices)
        texts.push_back(GetText(index));
    return texts;
}

std::vector<std::string> mv_Localization::GetIdsList() const {
    std::vector<std::string> ids;
    if (DefaultLanguage.Text)
        for (const auto& data : DefaultLanguage.Text->Data)
            ids.push_back(data.StringID);
    return ids;
}

std::string mv_Localization::AsCommand(std::string_view source) {
    return "<localized>" + std::string(source) + "</localized>";
}

// Handles one key per call: with markers for a, b and a, both a markers are replaced and b needs
// another call.
bool mv_Localization::ParseCommad(std::string& text) {
    static const std::regex kMarker("<localized>(.*?)</localized>");
    std::smatch match;
    if (!std::regex_search(text, match, kMarker)) return false;
    const std::string whole = match[0].str();
    const std::string replacement = GetText(match[1].str());
    std::string out;
    size_t start = 0;
    for (size_t at = text.find(whole); at != std::string::npos; at = text.find(whole, start)) {
        out.append(text, start, at - start);
        out += replacement;
        // Searching on from behind the marker in the source text keeps the inserted text from
        // being searched in this call.
        start = at + whole.size();
    }
    out.append(text, start, std::string::npos);
    text = std::move(out);
    return true;
}

bool mv_Localization::AddText(const std::string& key, const std::string& defaultText) {
    if (DefaultLanguage.Text)
        for (const auto& data : DefaultLanguage.Text->Data)
            if (data.StringID == key) {
                engine::Log("A key with this name already exist.");
                return false;
            }
    // Languages without a text asset are passed over.
    for (auto& language : Languages)
        if (language.Text) language.Text->Data.push_back({key, defaultText});
    return true;
}
