/*
 * Creates the rival cars of a race, holds them at the start and removes them afterwards. Create
 * calls Prepare for each bot's data; Prepare instantiates the car, gives it a driver, nickname and
 * member, and records it under its number. OnRaceStart then releases the controls, StopOne takes
 * out a single bot, and OnRaceFinish or OnGameExit resets the records. All methods work on one
 * shared static state, so the numbering carries on from bot to bot until one of those two resets
 * it.
 */
#include "driving/race/BotCarsController.h"

#include <fmt/format.h>

#include "control/ai/AIPath.h"
#include "control/ai/RaceAIControl.h"
#include "driving/checkpoints/RaceStart.h"
#include "driving/checkpoints/RaceWayPoint.h"
#include "driving/race/BotRaceController.h"
#include "driving/race/RaceMember.h"
#include "driving/race/RaceScene.h"
#include "driving/ui/race/Nickname.h"
#include "driving/ui/race/RaceGUI.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/scene/render/MeshRenderer.h"
#include "vehicle/car/CarController.h"
#include "vehicle/reset/Resetter.h"

namespace Race {
namespace {

struct State {
    std::map<int, engine::Handle<BotRaceMember>> cars;
    std::shared_ptr<engine::Event<>> created;
    BotCarsController::DriverFactory factory;
    // The next bot's number, counted from 1. It also picks the place on the grid.
    int memberId = 1;
};

engine::Static<State> state;

// Paints every part that wears the body's paint (the body, and the bumpers,
// mirrors and wing beside it), so each rival stands apart from the others and
// from the player's car of the same model.
void PaintBody(Tovr::CarController& car, engine::Color colour) {
    const glm::vec4 paint(colour.r, colour.g, colour.b, colour.a);
    engine::Object* body = car.GetObject().Find("Body");
    auto* bodyView = body ? body->GetComponent<engine::MeshRenderer>() : nullptr;
    if (!bodyView) {
        // With no renderer on a "Body" object there is no paint to compare with, so the car's base
        // views are all coloured instead.
        for (auto& view : car.BaseViews)
            if (view) view->SetColourOverride(paint);
        return;
    }
    // Parts are matched by exact colour, so one whose material differs even slightly from the
    // body's keeps its own.
    const engine::Color own = bodyView->Material.colour;
    for (auto* view : car.GetObject().GetComponentsInChildren<engine::MeshRenderer>(true))
        if (view->Material.colour == own) view->SetColourOverride(paint);
}

// What the vehicle does to become a bot: no behaviour of its own, its body
// in the bot's colour, reset along the race's points, on the bot layer.
void MakeBot(Tovr::CarController& car, BotRaceMember& member, CheckPoints::BotRace& race) {
    PaintBody(car, member.Data().Colour());
    auto resetter = std::make_unique<RaceResetter>(car, member.Id());
    std::vector<engine::Object*> points;
    // A missing point is passed on as null, not skipped, so that the list keeps the same indexes
    // as the race's points.
    for (const auto& point : race.GetRaceData().Points())
        points.push_back(point ? &point->GetObject() : nullptr);
    resetter->SetRace(race.GetStartPoint(), points);
    // Taken before the move, which leaves the unique pointer empty. The car owns the resetter from
    // then on, so the handler below relies on the car keeping it.
    RaceResetter* raw = resetter.get();
    car.SetResetter(std::move(resetter));
    RaceController::Events().onPointEnter.Subscribe(
        member, [raw](int index, int id) { raw->OnPointEnter(index, id); });
    RaceScene::PutOnLayer(car.GetObject(), "Bot");
}

// The driver used when no factory has been set.
engine::Component* AddRaceDriver(Tovr::CarController& car, Tovr::AIPath& path) {
    auto* driver = car.GetObject().AddComponent<Tovr::RaceAIControl>();
    driver->Initialize(&path);
    return driver;
}

}  // namespace

void BotCarsController::SetDriverFactory(DriverFactory factory) {
    state->factory = std::move(factory);
}

std::map<int, engine::Handle<BotRaceMember>>& BotCarsController::Cars() {
    return state->cars;
}

engine::Event<>& BotCarsController::onCarsCreate() {
    // Made on first use, so callers can subscribe before any bot exists.
    if (!state->created) {
        state->created = std::make_shared<engine::Event<>>();
        state->created->Subscribe([] {});
    }
    return *state->created;
}

void BotCarsController::Create(CheckPoints::BotRace& race) {
    for (const BotData& data : race.BotRaceData().GetBotData())
        Prepare(race, data);
}

BotRaceMember* BotCarsController::Prepare(CheckPoints::BotRace& race, const BotData& data) {
    // The number is taken before anything can fail, so a bot that cannot be made still uses up its
    // number and its place on the grid.
    const int id = state->memberId++;
    engine::Object* start = race.GetStartPoint();
    if (!start) return nullptr;
    const glm::quat rotation = start->transform.Rotation();
    // The offset is turned by the start's rotation, so the grid faces the way the start does.
    // Number 1 takes offset 0, and the number after CARS_NUMBER wraps round to offset 0 again.
    const glm::vec3 position =
        start->transform.Position() + rotation * kOffsets[(id - 1) % CARS_NUMBER];
    engine::Object* object = engine::Resources::Instantiate(
        fmt::format(fmt::runtime(CAR_TEMPLATE), data.Id()), position, rotation);
    auto* car = object ? object->GetComponent<Tovr::CarController>() : nullptr;
    if (!car) {
        engine::LogError("[BotCarsController::Prepare] No car template for id {}", data.Id());
        // A template that loads but carries no car controller would otherwise be left standing in
        // the world.
        if (object) engine::World::Current().Destroy(object);
        return nullptr;
    }
    object->name = fmt::format("Bot_{}", id);
    engine::Component* driver = nullptr;
    // A race without a path leaves the driver null; the car is still made and registered.
    if (race.AIPath())
        driver = state->factory ? state->factory(*car, *race.AIPath())
                                : AddRaceDriver(*car, *race.AIPath());
    // Held here until OnRaceStart lifts the block.
    car->SetBlockedControl(true);

    Nickname* nick = Nickname::Create(NICK_NAME_TEMPLATE, *object);
    auto* member = object->AddComponent<BotRaceMember>();
    // Must come before MakeBot, which reads the member's data for the paint and its number for the
    // resetter.
    member->Initialize(car, driver, nick, data, id);
    MakeBot(*car, *member, race);

    state->cars[id] = member;
    BotRaceController::Instance().RaceMembers()[id] = member;
    // Raised by the bot that brings the count to exactly CARS_NUMBER, after it has been entered in
    // both maps, so listeners find it there.
    if (int(state->cars.size()) == CARS_NUMBER) onCarsCreate().Raise();
    return member;
}

void BotCarsController::OnRaceStart() {
    // The handles are tested because a bot may have been destroyed while its entry stayed in the
    // map.
    for (auto& [id, member] : state->cars)
        if (member && member->CarController()) member->CarController()->SetBlockedControl(false);
}

void BotCarsController::StopOne(int id) {
    auto it = state->cars.find(id);
    if (it == state->cars.end() || !it->second) return;
    if (auto* car = it->second->CarController()) car->SetBlockedControl(true);
    // The bot is only switched off. Its entry stays, so DestroyAll can still find the object and
    // remove it.
    it->second->GetObject().SetActive(false);
}

void BotCarsController::DestroyAll() {
    for (auto& [id, member] : state->cars)
        if (member) engine::World::Current().Destroy(&member->GetObject());
}

void BotCarsController::OnRaceFinish() {
    // Has to run before the map is cleared, since the map's handles are the way to the objects.
    // Setting the number back to 1 gives the next race's first bot the first grid place.
    DestroyAll();
    state->memberId = 1;
    state->cars.clear();
}

// Forgets the bots and restarts the numbering but, unlike OnRaceFinish, does not destroy their
// objects.
void BotCarsController::OnGameExit() {
    state->memberId = 1;
    state->cars.clear();
}

}  // namespace Race
