#pragma once
// Localizes one label by itself: shows the text of its key in the current
// language, with the plural letter or an extra text and a letter case, and
// follows every language switch while it is enabled.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

class mv_LocalizationUI : public engine::Component {
public:
    enum class UIType { Text = 0, DropDown = 1, WorldText = 2 };
    enum Case { Unchanged = 0, Upper = 1, Lower = 2, FirstUpper = 3 };

    std::string StringID;
    std::vector<std::string> StringIDs;  // entries of a drop-down
    std::string ExtraString;
    UIType m_UIType = UIType::Text;
    int StringCase = Unchanged;
    bool Plural = false;
    bool Extra = false;
    bool FormatedText = false;      // no effect
    bool ManuallyAssignId = false;  // no effect
    int _arrayID = 0;
    engine::Handle<engine::ui::Text> m_Text;

    bool localized = false;
    int localizedId = -1;

    void Fields(engine::FieldList& field) override;

    /// The label's text for a key, made as the label shows it.
    std::string Compose(const std::string& key) const;
    void Localize();

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Connection subscription_;
};
