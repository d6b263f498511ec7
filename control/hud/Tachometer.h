#pragma once
// The RPM dial, drawn from the car's engine figures: the white scale, the red
// zone from the shift-up speed to the top, the figures in thousands, and,
// while a race start is being prepared, the launch window.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tovr {

class CarController;
class CarStateUI;

class Tachometer : public engine::Component {
public:
    engine::Handle<engine::ui::Image> _white, _red, _launchRange;
    std::vector<engine::Handle<engine::ui::Text>> _digits;  // label i sits at i thousand RPM
    float _posFromWidthCoeff = 2.5f;

    void Fields(engine::FieldList& field) override;

    void Init(CarStateUI& gui, CarController* car);
    float MaxRPM() const { return _maxRPM; }
    float OneDigitAngle() const { return _oneDigitAngle; }

    /// Shows the launch window (a race start is prepared) or hides it.
    void OnRacePrepare();
    void OnRaceStart();

private:
    void Awake() override;

    engine::Handle<CarStateUI> _stateGUI;
    engine::Handle<CarController> _carController;
    float _maxRPM = 8000.0f;
    float _oneDigitAngle = 30.0f;
};

}  // namespace Tovr
