#pragma once
// A hue, saturation and value colour picker: a square whose horizontal axis
// is saturation and vertical axis value, at the hue chosen on a strip beside
// it. Press or drag on either to pick; the square is redrawn for each hue.
// Works with a finger or the mouse.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

class ColorPicker : public engine::Component, public engine::ui::PointerHandler {
public:
    static constexpr int kSquareTexels = 48;
    static constexpr int kStripTexels = 96;

    engine::Handle<engine::ui::Image> _square, _strip, _preview;
    engine::Handle<engine::ui::RectTransform> _squareHandle, _stripHandle;

    /// Raised with every colour the player picks (not for SetColor).
    engine::Event<engine::Color> onColorChanged;

    void Fields(engine::FieldList& field) override;

    engine::Color Color() const { return engine::Color::FromHsv(hsv_); }
    engine::Hsv Hsv() const { return hsv_; }
    /// Shows a colour without raising the change event.
    void SetColor(engine::Color color);

    unsigned HandledPointerEvents() const override {
        return engine::ui::kPointerPress | engine::ui::kPointerDrag;
    }
    void OnPointerDown(const engine::ui::PointerEventData& event) override;
    void OnDrag(const engine::ui::PointerEventData& event) override;
    void OnPointerUp(const engine::ui::PointerEventData&) override { grabbed_ = Grab::None; }

private:
    enum class Grab { None, Square, Strip };

    void Awake() override;
    void Pick(glm::vec2 screenPoint, Grab grab);
    void RedrawSquare();
    void PlaceHandles();

    engine::Hsv hsv_{0, 1, 1};
    float drawnHue_ = -1;
    Grab grabbed_ = Grab::None;
};
