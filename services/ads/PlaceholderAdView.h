#pragma once
// Draws the placeholder ads on their own canvas above everything: the card,
// labelled as a placeholder, with its countdown and a "Close" button, and the
// banner strip at the top centre. It follows the placeholder ads each frame.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Object;
namespace ui {
class Text;
class Button;
}  // namespace ui
}  // namespace engine

namespace services {

class PlaceholderAdView : public engine::Component {
public:
    static constexpr int kSortOrder = 1000;  // above every window
    static constexpr float kBannerWidth = 320;
    static constexpr float kBannerHeight = 50;

    engine::Object* Card() const { return card_.Get(); }
    engine::Object* Banner() const { return banner_.Get(); }
    engine::ui::Button* CloseButton() const { return close_.Get(); }
    const engine::ui::Text* Countdown() const { return countdown_.Get(); }

private:
    void Awake() override;
    void Update() override;

    engine::Handle<engine::Object> card_, banner_;
    engine::Handle<engine::ui::Text> title_, body_, countdown_;
    engine::Handle<engine::ui::Button> close_;
};

}  // namespace services
