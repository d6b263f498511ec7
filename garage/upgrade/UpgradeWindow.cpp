/*
 * Fills the upgrade window for the current car and refreshes it after a purchase. OnVisible looks
 * the car up, remembers its id and sets the name, the scales and the four rows; a row that has
 * sold a level calls Reinit, which renews the scales and that row alone.
 */
#include "garage/upgrade/UpgradeWindow.h"

#include "framework/windows/WindowManager.h"
#include "garage/menu/CarNames.h"
#include "vehicle/catalogue/CarStorageNew.h"

using Upgrade::UpgradeType;

void UpgradeWindow::Fields(engine::FieldList& field) {
    BaseWindow::Fields(field);
    field("_scales", _scales);
    field("_engine", _engine);
    field("_transmission", _transmission);
    field("_suspension", _suspension);
    field("_tires", _tires);
    field("_closeButton", _closeButton);
    field("_carName", _carName);
}

void UpgradeWindow::Awake() {
    BaseWindow::Awake();
    if (_closeButton) _closeButton->onClick.Subscribe(*this, [this] { Hide(); });
}

void UpgradeWindow::Show() {
    if (WindowManager* manager = WindowManager::Instance()) manager->ShowWindow<UpgradeWindow>();
}

void UpgradeWindow::OnVisible() {
    BaseWindow::OnVisible();
    if (IsVisible()) return;  // only when it becomes visible
    const CarDataNew::CarData* record = CarDataNew::CarStorageNew::Instance().CurrentCarData();
    // With no current car the window keeps what it showed before.
    if (!record) return;
    _carId = record->Id;
    if (_carName) _carName->SetText(garage::CarName(_carId));
    if (_scales) _scales->SetCarValues(_carId);
    InitPanel(_engine.Get(), *record, UpgradeType::Engine);
    InitPanel(_transmission.Get(), *record, UpgradeType::Transmission);
    InitPanel(_suspension.Get(), *record, UpgradeType::Suspension);
    InitPanel(_tires.Get(), *record, UpgradeType::Tires);
}

void UpgradeWindow::InitPanel(UpgradePanel* panel, const CarDataNew::CarData& record,
                              UpgradeType type) {
    if (panel) panel->Init(this, Upgrade::UpgradeController::MakePanelInfo(type, record));
}

void UpgradeWindow::Reinit(UpgradePanel& panel) {
    // The car is looked up again by the remembered id, not as the current car, so the refresh
    // stays with the car the rows were built for. The fresh record also spares the window from
    // holding a pointer between calls.
    const CarDataNew::CarData* record = CarDataNew::CarStorageNew::Instance().Find(_carId);
    if (!record) return;
    if (_scales) _scales->SetCarValues(_carId);
    InitPanel(&panel, *record, panel.Info().Type);
}
