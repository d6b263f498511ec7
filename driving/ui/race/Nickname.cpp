/*
 * Makes a label for a car from a template, gives it a random name and keeps it over the car on
 * screen. Create needs the race panel's label layer as parent and sets the target, while Awake
 * picks the name. UpdateNick takes the race order and the distance from its caller and chooses
 * which texts are on; LateUpdate places the label, has the race panel move it clear, and destroys
 * it once the car is gone.
 */
#include "driving/ui/race/Nickname.h"

#include "control/hud/GUITargetFollower.h"
#include "driving/race/RaceScene.h"
#include "driving/ui/race/RaceGUI.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/scene/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

const std::vector<std::string>& Nickname::Nicknames() {
    static const std::vector<std::string> names = {
        "Colonel",   "Silver",      "Brass",      "Red",          "General",      "Fluffy",
        "Mad",       "Magnificent", "Black",      "Predator",     "TheLast",      "Hammerforged",
        "Fullmetal", "Saint",       "Nano",       "Emperor's",    "Stealthy",     "Retired",
        "Corporal",  "Dishonored",  "Barrel",     "Leopard",      "Axe",          "Gabe",
        "Duck",      "Cheetah",     "Inquisitor", "Beaver",       "Knight",       "Beard",
        "Potato",    "Slap",        "Grizzly",    "Martin",       "Blade",        "Dynamite",
        "Barber",    "Jester",      "Marine",     "King",         "Bibliokiller", "MegalithKkK",
        "OxonomyO",  "Maradonner",  "Redshock",   "Incandescent", "Plover1",      "PrivateWolf",
        "SirenSong", "outriggr",    "NumbLeg",    "Xonereus",     "Brorelu",      "Fisistond",
        "Yneiarror", "Shynninch",   "XaspaCS",    "ChChinaN1",    "Chhei99",      "innixxoo",
        "KinKinnui", "ggaster",     "inggrine",   "lilMracer",    "Marinnaster",  "estermo",
        "Jesttye",   "Bladdicious", "Bllulette",  "AxAxe"};
    return names;
}

Nickname* Nickname::Create(const std::string& templatePath, engine::Object& car) {
    RaceGUI* gui = Race::RaceScene::RacePanel();
    engine::Object* layer = gui ? gui->LabelLayer() : nullptr;
    if (!layer) return nullptr;
    engine::Object* object = engine::Resources::Instantiate(templatePath, layer);
    auto* nick = object ? object->GetComponent<Nickname>() : nullptr;
    if (!nick) {
        // A template without this component would otherwise leave a stray object on the layer.
        if (object) engine::World::Current().Destroy(object);
        return nullptr;
    }
    // Must be set before the first LateUpdate, which destroys a label that has no target.
    nick->SetTarget(&car);
    return nick;
}

void Nickname::Fields(engine::FieldList& field) {
    field("_nick", _nick);
    field("_place", _place);
}

void Nickname::Awake() {
    const auto& names = Nicknames();
    // Each label draws on its own, so two cars may get the same name.
    name_ = names[size_t(engine::Random::Range(0, int(names.size())))];
    if (_place) _place->SetText("1");
    if (_nick) _nick->SetText(name_);
}

// The index counts from 0, so 0 shows as place 1. The distance is squared: 30 m comes as 900 and
// shows both texts, 100 m as 10000 and shows the place alone, 200 m as 40000 and shows neither,
// since the bounds themselves are left out.
void Nickname::UpdateNick(int index, float sqrDistance) {
    if (_place) {
        _place->GetObject().SetActive(false);
        _place->SetText(std::to_string(index + 1));
    }
    if (_nick) _nick->GetObject().SetActive(false);
    if (sqrDistance < SMALL_DISTANCE) {
        if (_place) _place->GetObject().SetActive(true);
        if (_nick) _nick->GetObject().SetActive(true);
    } else if (sqrDistance < MIDDLE_DISTANCE) {
        if (_place) _place->GetObject().SetActive(true);
    }
}

void Nickname::LateUpdate() {
    if (!target_) {
        engine::World::Current().Destroy(&GetObject());  // the car is gone
        return;
    }
    // The texts alone go off; the label stays, and a later UpdateNick can turn them on again.
    if (!target_->ActiveInHierarchy()) {  // held at the finish
        if (_place) _place->GetObject().SetActive(false);
        if (_nick) _nick->GetObject().SetActive(false);
        return;
    }
    // Placement comes first, because KeepClearOfTabs measures where the label now stands; a label
    // that was not placed is not moved.
    const bool placed = GUITargetFollower::PlaceOver(
        GetObject(), target_->transform.Position() + glm::vec3(0.0f, kHeightMetres, 0.0f),
        engine::Camera::Main());
    auto* rect = GetObject().GetComponent<engine::ui::RectTransform>();
    if (RaceGUI* gui = Race::RaceScene::RacePanel(); placed && gui && rect)
        gui->KeepClearOfTabs(*rect);
}
