#pragma once
// A running distance with a coloured caption while a jump or a drift lasts.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"

namespace engine::ui {
class Text;
}

namespace CheckPoints::GUI {

class DistanceProgress : public engine::Component {
public:
    static constexpr const char* START_DISTANCE = "0 m";

    engine::Handle<engine::ui::Text> _distance;

    void Fields(engine::FieldList& field) override;
    void Show();
    void Hide();
    /// `text` is a text key; the value is in metres.
    void SetDistance(int value, const std::string& text, const std::string& textColor);
};

}  // namespace CheckPoints::GUI
