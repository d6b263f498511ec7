/*
 * Keeps one route point's state and announces the entries it accepts. Activate prepares the point
 * but leaves it unlit, Show makes it the player's target, and Hide ends that. An accepted entry
 * goes first to the point's own onEnterOld, then to the shared onEnter.
 */
#include "driving/checkpoints/RaceWayPoint.h"

#include "driving/race/RaceMember.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/scene/physics/Collider.h"
#include "engine/scene/physics/Rigidbody.h"

namespace CheckPoints {
namespace {

using EnterEvent = engine::Event<RaceWayPoint&, int, int>;

std::shared_ptr<EnterEvent> MakeEnterEvent() {
    auto event = std::make_shared<EnterEvent>();
    event->Subscribe([](RaceWayPoint&, int, int) {});
    return event;
}

engine::Static<std::shared_ptr<EnterEvent>> enterEvent;

Race::RaceMember* MemberOf(engine::Collider& collider) {
    // The collider may sit on a child of the car, so the rigidbody's object is tried first and the
    // collider's parents after it.
    if (auto* body = collider.AttachedRigidbody())
        if (auto* member = body->GetObject().GetComponent<Race::RaceMember>()) return member;
    return collider.GetObject().GetComponentInParent<Race::RaceMember>();
}

}  // namespace

EnterEvent& RaceWayPoint::onEnter() {
    // The shared event is created on first use, so subscribers and raisers may come in either
    // order.
    if (!*enterEvent) *enterEvent = MakeEnterEvent();
    return **enterEvent;
}

RaceWayPoint::RaceWayPoint() {
    onEnterOld.Subscribe([](int, int) {});
}

void RaceWayPoint::Fields(engine::FieldList& field) {
    CheckPoint::Fields(field);
    field("_turn", _turn);
    field("_render", _render);
}

void RaceWayPoint::Activate(engine::Object* myCar, int index, bool isFinish) {
    _index = index;
    GetObject().SetActive(true);
    Hide();
    _turn.Initialize(myCar, &GetObject());
    // Index 0 wins over isFinish, so a route of one point is a Start.
    _type = index == 0 ? PointType::Start : isFinish ? PointType::Finish : PointType::Intermediate;
}

void RaceWayPoint::Show() {
    if (_render) _render->SetActive(true);
    _isActive = true;
    _isCanCollect = true;
    _turn.Show(_type);
}

void RaceWayPoint::Hide() {
    if (_render) _render->SetActive(false);
    _isActive = false;
    _isCanCollect = false;
}

void RaceWayPoint::HideFinal() {
    Hide();
    GetObject().SetActive(false);
}

void RaceWayPoint::Reactivate() {
    GetObject().SetActive(true);
    Hide();
}

void RaceWayPoint::Enter(int memberId) {
    // Only the player is held to the lit point. Enter does not clear the flag, so further player
    // entries are announced until Hide is called.
    if (memberId == Race::RaceMember::MY_ID && !_isCanCollect) return;
    onEnterOld.Raise(_index, memberId);
    onEnter().Raise(*this, _index, memberId);
}

void RaceWayPoint::OnEnterTrigger(engine::Collider& collider) {
    if (auto* member = MemberOf(collider)) Enter(member->Id());
}

void RaceWayPoint::Update() {
    if (_isActive) _turn.Step();
}

}  // namespace CheckPoints
