#pragma once
// Fits its panel to the screen's safe area, outside notches and curved
// corners. With symmetry on, the smaller margin of a pair grows to the larger,
// so a phone with a notch on one side keeps its layout centred. It fits again
// whenever the screen turns, resizes or its safe area changes.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Geometry.h"
#include "framework/utilities/Device.h"

class SafeArea : public engine::Component {
public:
    bool _verticalSymmetry = true;
    bool _horizontalSymmetry = true;

    void Fields(engine::FieldList& field) override {
        field("_verticalSymmetry", _verticalSymmetry);
        field("_horizontalSymmetry", _horizontalSymmetry);
    }

    void Setup();
    /// The anchors for a safe area on a screen of that size, by the symmetry rules.
    static engine::ui::Rect Anchors(engine::ui::Rect safe, float width, float height,
                                    bool horizontalSymmetry, bool verticalSymmetry);

private:
    void Awake() override { Setup(); }
    void Update() override;

    ScreenOrientation _lastOrientation = ScreenOrientation::LandscapeLeft;
    engine::ui::Rect lastSafe_;
    glm::vec2 lastScreen_{0};
};
