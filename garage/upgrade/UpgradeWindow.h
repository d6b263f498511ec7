#pragma once
// The upgrade window: the current car's stat scales and one row for each of
// engine, transmission, suspension and tyres. Turbo has no row.

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/windows/BaseWindow.h"
#include "garage/upgrade/StatScales.h"
#include "garage/upgrade/UpgradePanel.h"
#include "vehicle/catalogue/CarData.h"

class UpgradeWindow : public BaseWindow {
public:
    engine::Handle<StatScales> _scales;
    engine::Handle<UpgradePanel> _engine, _transmission, _suspension, _tires;
    engine::Handle<engine::ui::Button> _closeButton;
    engine::Handle<engine::ui::Text> _carName;

    void Fields(engine::FieldList& field) override;

    static void Show();
    void OnVisible() override;
    /// After a row's purchase: the scales and that row again.
    void Reinit(UpgradePanel& panel);
    int CarId() const { return _carId; }

private:
    void Awake() override;
    void InitPanel(UpgradePanel* panel, const CarDataNew::CarData& record,
                   Upgrade::UpgradeType type);

    int _carId = 0;
};
