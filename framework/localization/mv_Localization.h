#pragma once
// Every text the player reads, looked up by key in the current language. The
// asset ("Localization") is loaded on first use, the chosen language is kept
// in the preference store, and switching it rebuilds the text cache and tells
// every listener, which reads its texts again. A key without a text shows the
// key itself, so a missing text is visible but never breaks a screen.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "framework/localization/mv_LanguageTexts.h"

class mv_Localization : public engine::Asset {
public:
    using mv_LanguageInfo = Molvarin::Localization::mv_LanguageInfo;
    using TextMap = std::map<std::string, std::string, std::less<>>;
    using EEvent = engine::Event<const TextMap&>;

    static constexpr const char* LANGUAGEKEY = "zrtk.settings.language";
    static constexpr const char* kResourcePath = "Localization";

    mv_LanguageInfo DefaultLanguage;  // its keys are the list of all keys
    std::vector<mv_LanguageInfo> Languages;
    bool AllowEditsStringsID = false;
    float ColumnsWidth = 0;

    /// Raised after every language switch with the new language's texts.
    EEvent OnLanguageChange;

    void Fields(engine::FieldList& field) override;

    /// The loaded asset, or null when the resource is missing.
    static mv_Localization* Instance();
    /// Picks the start language: the stored one, else the device's, else the first.
    static void SetStartLanguage();
    /// Instance()'s text for the key; the key itself when there is none.
    static std::string GetLocalizedText(std::string_view key);
    static std::string GetLocalizedText(int index);

    int CurrentLanguageID() const { return currentLanguageId_; }
    /// Reads the stored language (0 when missing, out of range or unreadable).
    int LoadStoreLanguage(bool apply);
    /// Ignored unless 0 <= id < number of languages.
    void SetLanguage(int id);
    const mv_LanguageInfo& GetCurrentLanguage() const;

    std::string GetText(std::string_view key);
    bool TryGetText(std::string_view key, std::string& text);
    /// Entry `index` of the current language, for 1 <= index < entries;
    /// otherwise "No located ID: " and the index.
    std::string GetText(int index);
    std::string GetTextPlural(std::string_view key);
    std::string GetTextPlural(int index);
    std::vector<std::string> GetTextArray(const std::vector<int>& indices);
    std::vector<std::string> GetIdsList() const;

    static std::string AsCommand(std::string_view source);
    /// Replaces every copy of the first "<localized>key</localized>" with the key's text.
    bool ParseCommad(std::string& text);
    /// Appends a key to every language; false when the default language has it.
    bool AddText(const std::string& key, const std::string& defaultText);
    void FlushCache() { cachedText_.clear(); }

private:
    const mv_LanguageTexts* CurrentTexts() const;
    std::optional<std::string> Lookup(std::string_view key);

    int currentLanguageId_ = 0;
    TextMap cachedText_;
};
