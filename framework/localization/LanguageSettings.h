#pragma once
// The language picker of the options window: one button (flag) per language,
// made from a template; pressing one switches the game's language.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/localization/mv_Localization.h"
#include "framework/ui/ColorChanger.h"

namespace UI::Options {

class Flag : public engine::Component {
public:
    engine::Handle<engine::ui::Text> _languageText;

    void Fields(engine::FieldList& field) override { field("_languageText", _languageText); }

    void Init(const mv_Localization::mv_LanguageInfo& language);
    /// Not pressable, selected look, and the game switches to this language.
    void Select();
    void Unselect();
    /// The selected or normal look alone, without switching the language.
    void ShowSelected(bool selected);

    const std::string& LanguageName() const { return _languageName; }
    int LanguageId() const { return _languageId; }
    engine::ui::Button* Button() const { return _button.Get(); }

private:
    std::string _languageName;
    int _languageId = 0;
    engine::Handle<UI::ColorChanger> _colorChanger;
    engine::Handle<engine::ui::Button> _button;
};

class LanguageSettings : public engine::Component {
public:
    engine::Handle<Flag> _flagTemplate;
    engine::Handle<engine::Object> _grid;  // where the flags go

    void Fields(engine::FieldList& field) override {
        field("_flagTemplate", _flagTemplate);
        field("_grid", _grid);
    }

    /// Makes one flag per language and selects the current one.
    void Init();
    void SelectFlag(Flag& flag);
    const std::vector<Flag*>& Flags() const { return _flags; }

private:
    /// Whatever switched the language, the picker shows the current one.
    void ShowCurrent();

    int tempId = 0;
    engine::Connection language_;
    std::vector<Flag*> _flags;
};

}  // namespace UI::Options
