#pragma once
// The texts of one language, by key, as a data asset.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "engine/ui/Sprite.h"

class mv_LanguageTexts : public engine::Asset {
public:
    struct TextData {
        std::string StringID;
        std::string Text;
        void Fields(engine::FieldList& field) {
            field("StringID", StringID);
            field("Text", Text);
        }
    };

    std::string LanguageName;
    std::string PlurarLetter = "s";  // appended for plural forms
    std::shared_ptr<engine::ui::Sprite> LanguageIcon;
    std::vector<TextData> Data;

    void Fields(engine::FieldList& field) override {
        field("LanguageName", LanguageName);
        field("PlurarLetter", PlurarLetter);
        field("LanguageIcon", LanguageIcon);
        field("Data", Data);
    }

    /// Logs every text, each on its own line; an editing aid.
    void PrintText() const;
};

namespace Molvarin::Localization {

/// One selectable language.
struct mv_LanguageInfo {
    std::string LanguageName;  // the English name, as the device reports it
    int LanguageId = 0;
    std::shared_ptr<mv_LanguageTexts> Text;

    void Fields(engine::FieldList& field) {
        field("LanguageName", LanguageName);
        field("LanguageId", LanguageId);
        field("Text", Text);
    }
};

}  // namespace Molvarin::Localization
