/*
 * Passes a waypoint's turn hint and distance to the HUD. Initialize must come first, as it finds
 * the indicator that Show and Step use; without panels both do nothing.
 */
#include "driving/race/Turn.h"

#include <glm/geometric.hpp>

#include "driving/race/RaceScene.h"
#include "driving/ui/CheckPointGUIController.h"
#include "driving/ui/race/RaceTurn.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace Race {

void Turn::Initialize(engine::Object* myCar, engine::Object* point) {
    myCar_ = myCar;
    point_ = point;
    auto* panels = RaceScene::Panels();
    turnGUI_ = panels ? panels->RaceTurn() : nullptr;
}

void Turn::Show(PointType type) {
    if (!turnGUI_) return;
    switch (type) {
        case PointType::Start:
            turnGUI_->Show(*this);
            break;
        case PointType::Intermediate:
            turnGUI_->ChangeDirection(*this);
            break;
        case PointType::Finish:
            turnGUI_->ShowFinish(*this);
            break;
    }
}

void Turn::Step() {
    // The frame count is global, so updates fall on frames 0, 3, 6 and so on, whenever the point
    // became the target.
    if (engine::Time::frameCount % FRAME_INTERVAL != 0) return;
    if (!turnGUI_ || !myCar_ || !point_) return;
    const float metres = glm::distance(myCar_->transform.Position(), point_->transform.Position());
    // The cast drops the fraction: 12.9 m shows as 12.
    turnGUI_->SetDistance(int(metres));
}

}  // namespace Race
