#pragma once
// The labels of the start-up screen: the version, a notice with the year and
// the maker, a mark of test builds and one of debug builds.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace startup {

class StartupView : public engine::Component {
public:
    static constexpr const char* kMaker = "Skarvel Team";
    /// The debug mark shows only in debug builds; this build is not one.
    static constexpr bool kIsDebug = false;

    engine::Handle<engine::ui::Text> _versionLabel;
    engine::Handle<engine::ui::Text> _noticeLabel;
    engine::Handle<engine::ui::Text> _testLabel;
    engine::Handle<engine::ui::Text> _debugLabel;

    void Fields(engine::FieldList& field) override {
        field("_versionLabel", _versionLabel);
        field("_noticeLabel", _noticeLabel);
        field("_testLabel", _testLabel);
        field("_debugLabel", _debugLabel);
    }

    void Init();

    /// "© 2027 Skarvel Team", with the year of the device's date.
    static std::string Notice();
};

}  // namespace startup
