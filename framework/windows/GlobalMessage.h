#pragma once
// The sliding message: it drops in from above the top edge, holds for the
// given time and slides back out. It is the only channel by which the player
// hears of errors (no ad ready, not enough currency, a newer version), so it
// moves in real time and works while the game is paused too.

#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class GlobalMessage : public engine::Component {
public:
    static constexpr glm::vec3 START_POS{0, 850, 0};  // anchored position above the top edge
    static constexpr glm::vec3 END_POS{0, 8, 0};      // anchored position on screen
    static constexpr float kSlideOutSeconds = 0.3f;

    engine::Handle<engine::ui::RectTransform> _messageObject;  // the moving panel
    engine::Handle<engine::ui::Text> _message;

    void Fields(engine::FieldList& field) override {
        field("_messageObject", _messageObject);
        field("_message", _message);
    }

    static GlobalMessage* Instance();
    /// Shows the text on the scene's message; without one the text is only logged.
    static void ShowMessage(const std::string& text, float timeOnScreen);
    /// A new message restarts the slide from the top.
    void Show(const std::string& text, float timeOnScreen);
    bool IsShowing() const { return engine::RoutineScheduler::IsRunning(_disableProcess); }

private:
    void Awake() override;
    void Place(glm::vec3 from, glm::vec3 to, float lerp);
    engine::Routine ShowProcess(float timeOnScreen);

    engine::RoutineId _disableProcess;
};
