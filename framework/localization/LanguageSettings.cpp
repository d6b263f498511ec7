/*
 * Builds the row of language buttons and keeps its look in step with the game's language. A press
 * goes through SelectFlag to Flag::Select, which asks mv_Localization to switch. Language changes
 * come back through OnLanguageChange to ShowCurrent, which only repaints the flags. Flag::Init has
 * to run before a flag's button is used, since it looks the button up.
 */
#include "framework/localization/LanguageSettings.h"

#include "engine/core/Object.h"
#include "engine/core/Resources.h"

namespace UI::Options {

// Looks for the button and the colour changer on the flag's own object; either may be missing and
// is then skipped. It also copies the language's id, which must have been assigned by then.
void Flag::Init(const mv_Localization::mv_LanguageInfo& language) {
    _colorChanger = GetObject().GetComponent<UI::ColorChanger>();
    _button = GetObject().GetComponent<engine::ui::Button>();
    mv_Localization* localization = mv_Localization::Instance();
    const bool current =
        localization && localization->GetCurrentLanguage().LanguageName == language.LanguageName;
    if (_colorChanger) _colorChanger->Change(current);
    _languageName = language.LanguageName;
    _languageId = language.LanguageId;
    if (_languageText) _languageText->SetText(_languageName);
}

void Flag::Select() {
    if (_button) _button->SetInteractable(false);
    if (_colorChanger) _colorChanger->Change(1);
    if (mv_Localization* localization = mv_Localization::Instance())
        localization->SetLanguage(_languageId);
}

void Flag::Unselect() {
    ShowSelected(false);
}

// Leaves the language alone, so ShowCurrent can answer a language change without starting another.
void Flag::ShowSelected(bool selected) {
    if (_button) _button->SetInteractable(!selected);
    if (_colorChanger) _colorChanger->Change(selected);
}

// Expects to run once per picker: tempId and _flags carry on from their old values.
void LanguageSettings::Init() {
    mv_Localization* localization = mv_Localization::Instance();
    if (!localization || !_flagTemplate) return;
    _flagTemplate->GetObject().SetActive(false);
    // Ids follow list order from 0 and must be set before the flags are made, because Flag::Init
    // copies them.
    for (auto& language : localization->Languages)
        language.LanguageId = tempId++;
    const std::string current = localization->GetCurrentLanguage().LanguageName;
    for (const auto& language : localization->Languages) {
        engine::Object* copy = engine::Resources::Clone(_flagTemplate->GetObject(), _grid.Get());
        if (!copy) continue;
        copy->name = "Language_" + language.LanguageName;
        copy->SetActive(true);
        Flag* flag = copy->GetComponent<Flag>();
        if (!flag) continue;
        flag->Init(language);
        _flags.push_back(flag);
        if (engine::ui::Button* button = flag->Button())
            button->onClick.Subscribe(*this, [this, flag] { SelectFlag(*flag); });
        if (language.LanguageName == current) flag->Select();
    }
    // Subscribed after the loop, so the Select above cannot call ShowCurrent on a half-built list.
    language_ = localization->OnLanguageChange.Subscribe(
        *this, [this](const mv_Localization::TextMap&) { ShowCurrent(); });
}

void LanguageSettings::ShowCurrent() {
    mv_Localization* localization = mv_Localization::Instance();
    if (!localization) return;
    for (Flag* flag : _flags)
        flag->ShowSelected(flag->LanguageId() == localization->CurrentLanguageID());
}

// Unselecting comes first because the list includes the chosen flag; the other order would undo
// its selected look.
void LanguageSettings::SelectFlag(Flag& flag) {
    for (Flag* each : _flags)
        each->Unselect();
    flag.Select();
}

}  // namespace UI::Options
