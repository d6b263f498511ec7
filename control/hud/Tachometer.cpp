/*
 * Lays out the dial once in Init and shows the launch window around a race start. The span between
 * the gauge's zero and maximum arrow angles is divided into whole thousands of RPM, and the
 * resulting angle per thousand places the red zone, the labels and the launch window alike. Until
 * Init has supplied the gauge and a car, preparing a race changes nothing.
 */
#include "control/hud/Tachometer.h"

#include <cmath>

#include "control/hud/CarStateUI.h"
#include "driving/race/RaceController.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "vehicle/car/CarController.h"

namespace Tovr {
namespace {
constexpr float kThousand = 1000.0f;

void Turn(engine::Object& object, float degrees) {
    object.transform.localRotation = engine::QuatFromEuler({0.0f, 0.0f, degrees});
}
}  // namespace

void Tachometer::Fields(engine::FieldList& field) {
    field("_white", _white);
    field("_red", _red);
    field("_launchRange", _launchRange);
    field("_digits", _digits);
    field("_posFromWidthCoeff", _posFromWidthCoeff);
}

void Tachometer::Init(CarStateUI& gui, CarController* car) {
    _stateGUI = &gui;
    _carController = car;
    if (!car) return;
    const float z = gui.ZeroRpmArrowAngle, x = gui.MaxRpmArrowAngle;
    if (_white) {
        Turn(_white->GetObject(), z);
        _white->fillAmount = (z - x) / 360.0f;
    }
    if (_red) Turn(_red->GetObject(), x);
    // The scale ends on a full thousand: 7200 RPM gives 8 steps and a top of 8000, and a sweep of
    // 240 degrees then gives 30 per step. At least one step is kept, as the next line divides by
    // it.
    const int n = std::max(1, int(std::ceil(car->Engine.MaxRPM / kThousand)));
    _oneDigitAngle = (z - x) / float(n);
    _maxRPM = float(n) * kThousand;
    // With a top of 8000, a shift-up at 6500 and 30 degrees per thousand, the zone covers 1.5
    // steps, or 45 / 360 = 0.125 of the circle.
    if (_red)
        _red->fillAmount =
            _oneDigitAngle / 360.0f * ((_maxRPM - car->Engine.RPMToNextGear) / kThousand);

    auto* whiteRect =
        _white ? _white->GetObject().GetComponent<engine::ui::RectTransform>() : nullptr;
    // A white image 250 wide with the default coefficient gives a radius of 100, which is also the
    // fallback.
    const float r = whiteRect ? whiteRect->Size().x / _posFromWidthCoeff : 100.0f;
    for (int i = 0; i < int(_digits.size()); ++i) {
        if (!_digits[size_t(i)]) continue;
        engine::Object& label = _digits[size_t(i)]->GetObject();
        label.SetActive(i <= n);
        if (i > n) continue;
        // Counted back from the top label: with x at 45, 8 steps and 30 degrees each, label 8 sits
        // at 315 degrees and label 0 at 555, the same as 195.
        const float t = glm::radians(x + 270.0f + _oneDigitAngle * float(n - i));
        if (auto* rect = label.GetComponent<engine::ui::RectTransform>()) {
            rect->anchoredPosition = {r * std::cos(t), r * std::sin(t)};
        }
    }
}

void Tachometer::Awake() {
    auto& events = Race::RaceController::Events();
    events.onPrepare.Subscribe(*this, [this](Race::RaceController&) { OnRacePrepare(); });
    events.onStart.Subscribe(*this, [this](Race::RaceController&) { OnRaceStart(); });
    // Leaving shares the start's handler, since both only hide the window.
    events.onLeave.Subscribe(*this, [this](Race::RaceController&) { OnRaceStart(); });
}

void Tachometer::OnRacePrepare() {
    if (!_launchRange || !_stateGUI || !_carController) return;
    const auto& launch = _carController->Launch();
    // Higher RPM means a smaller angle, hence the subtraction: a window from 3000 RPM at 30
    // degrees per thousand begins 90 degrees below the zero angle.
    Turn(_launchRange->GetObject(),
         _stateGUI->ZeroRpmArrowAngle - launch.RangeMinRPM() / kThousand * _oneDigitAngle);
    _launchRange->fillAmount =
        _oneDigitAngle / 360.0f * ((launch.RangeMaxRPM() - launch.RangeMinRPM()) / kThousand);
    _launchRange->GetObject().SetActive(true);
}

void Tachometer::OnRaceStart() {
    if (_launchRange) _launchRange->GetObject().SetActive(false);
}

}  // namespace Tovr
