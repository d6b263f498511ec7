/*
 * Keeps a label's text in step with the current language. Enabling subscribes to OnLanguageChange
 * and disabling unsubscribes, and both the event and a stale label lead to Localize, which sets
 * the text built by Compose. The pair localized and localizedId records which language the label
 * last showed.
 */
#include "framework/localization/mv_LocalizationUI.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "framework/localization/TextCase.h"
#include "framework/localization/mv_Localization.h"

void mv_LocalizationUI::Fields(engine::FieldList& field) {
    field("StringID", StringID);
    field("StringIDs", StringIDs);
    field("ExtraString", ExtraString);
    field("m_UIType", m_UIType);
    field("StringCase", StringCase);
    field("Plural", Plural);
    field("Extra", Extra);
    field("FormatedText", FormatedText);
    field("ManuallyAssignId", ManuallyAssignId);
    field("_arrayID", _arrayID);
    field("m_Text", m_Text);
}

void mv_LocalizationUI::OnEnable() {
    if (!m_Text) m_Text = GetObject().GetComponent<engine::ui::Text>();
    mv_Localization* localization = mv_Localization::Instance();
    if (!localization) return;
    subscription_ = localization->OnLanguageChange.Subscribe(
        *this, [this](const mv_Localization::TextMap&) { Localize(); });
    // A disabled label hears no switches, so the language id is compared here to catch one it
    // missed. A label that is still current is left alone.
    if (!localized || localizedId != localization->CurrentLanguageID()) Localize();
}

void mv_LocalizationUI::OnDisable() {
    if (mv_Localization* localization = mv_Localization::Instance())
        localization->OnLanguageChange.Unsubscribe(subscription_);
    subscription_ = {};
}

// The letter case comes last and so covers the additions too: "coin" with plural letter "s", extra
// text " left" and Upper gives "COINS LEFT".
std::string mv_LocalizationUI::Compose(const std::string& key) const {
    mv_Localization* localization = mv_Localization::Instance();
    std::string text = localization ? localization->GetText(key) : key;
    if (Plural && localization && localization->GetCurrentLanguage().Text)
        text += localization->GetCurrentLanguage().Text->PlurarLetter;
    if (Extra) text += ExtraString;
    switch (StringCase) {
        case Upper:
            return TextCase::ToUpper(text);
        case Lower:
            return TextCase::ToLower(text);
        case FirstUpper:
            return TextCase::Capitalize(text);
        default:
            return text;
    }
}

void mv_LocalizationUI::Localize() {
    mv_Localization* localization = mv_Localization::Instance();
    if (m_UIType != UIType::Text) {
        engine::LogWarning("[mv_LocalizationUI] {}: only text labels can be localized",
                           GetObject().name);
        // Returns before localized is set, so such a component warns again each time it is
        // enabled.
        return;
    }
    if (m_Text) m_Text->SetText(Compose(StringID));
    localized = true;
    localizedId = localization ? localization->CurrentLanguageID() : 0;
}
