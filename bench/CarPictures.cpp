// Pictures of the cars for looking at, rendered offscreen:
//   car_pictures OUT [sheet|carN|drift|wreck|lamps|others]...
// sheet: every car of the catalogue from the front and the rear three
// quarters, on one contact sheet; carN: four near views of car N; drift: a
// rear-drive car sliding through a turn; wreck: a car after a wall at
// 100 km/h; lamps: head, brake and indicator lamps at dusk; others: the bike
// and a car with the trailer.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/CarStage.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Image.h"
#include "engine/scene/physics/Collider.h"
#include "engine/scene/physics/Rigidbody.h"
#include "engine/scene/render/MeshRenderer.h"
#include "vehicle/car/CarController.h"
#include "vehicle/catalogue/CarStorageNew.h"
#include "vehicle/lighting/CarLighting.h"
#include "vehicle/proving/ProvingGround.h"

namespace {

constexpr int kTileWidth = 480, kTileHeight = 300;

// Copies a picture into the sheet at a tile's place.
void Paste(engine::Image& sheet, const engine::Image& tile, int column, int row) {
    for (int y = 0; y < tile.height; ++y)
        for (int x = 0; x < tile.width; ++x)
            sheet.Set(column * tile.width + x, row * tile.height + y, tile.At(x, y));
}

bool ContactSheet(const std::filesystem::path& out) {
    bench::CarStage stage(kTileWidth, kTileHeight);
    std::vector<int> ids;
    for (const auto& car : CarDataNew::CarStorageNew::Instance().CarList())
        ids.push_back(car.Id);
    const int columns = 4, rows = int(ids.size() + 1) / 2;
    engine::Image sheet(kTileWidth * columns, kTileHeight * rows);
    for (size_t i = 0; i < ids.size(); ++i) {
        if (!stage.Spawn(ids[i])) return false;
        const int row = int(i) / 2, column = int(i % 2) * 2;
        Paste(sheet, stage.Shoot({3.5f, 1.35f, 4.3f}, {0.0f, 0.6f, 0.35f}), column, row);
        Paste(sheet, stage.Shoot({-3.4f, 1.6f, -4.5f}, {0.0f, 0.6f, -0.35f}), column + 1, row);
    }
    return engine::SavePng(sheet, (out / "cars-contact-sheet.png").string());
}

// Four views of one car, near: front, rear, side and above.
bool CloseUp(const std::filesystem::path& out, int id) {
    bench::CarStage stage(kTileWidth * 2, kTileHeight * 2);
    if (!stage.Spawn(id)) return false;
    engine::Image sheet(kTileWidth * 4, kTileHeight * 4);
    Paste(sheet, stage.Shoot({3.2f, 1.3f, 4.2f}, {0.0f, 0.6f, 0.4f}), 0, 0);
    Paste(sheet, stage.Shoot({-3.0f, 1.5f, -4.4f}, {0.0f, 0.6f, -0.4f}), 1, 0);
    Paste(sheet, stage.Shoot({6.5f, 1.0f, 0.0f}, {0.0f, 0.7f, 0.0f}), 0, 1);
    Paste(sheet, stage.Shoot({0.0f, 1.2f, 6.0f}, {0.0f, 0.7f, 0.0f}), 1, 1);
    return engine::SavePng(sheet, (out / ("car-" + std::to_string(id) + ".png")).string());
}

// A rear-drive car thrown into a slide to the right and held there, seen
// from above and from outside the turn, with its smoke and skid marks.
bool Drift(const std::filesystem::path& out) {
    bench::CarStage stage(kTileWidth * 2, kTileHeight * 2);
    auto* car = stage.Spawn(2, {0.0f, 0.0f, -120.0f});
    if (!car) return false;
    Tovr::CarControlValues driver;
    car->CarControl = &driver;
    car->EnableESP(false);
    driver.acceleration = 1.0f;
    for (int i = 0; i < 900 && car->CurrentSpeed < 70.0f / 3.6f; ++i)
        stage.Run(1.0f / 60.0f);
    driver.acceleration = 0.0f;
    driver.horizontal = 1.0f;
    driver.handBrake = true;
    stage.Run(0.4f);
    driver.handBrake = false;
    for (int i = 0; i < 90; ++i) {
        const float slide = car->VelocityAngle;
        driver.horizontal = glm::clamp(0.06f * (slide + 32.0f), -1.0f, 1.0f);
        driver.acceleration = glm::clamp(0.55f + 0.04f * (slide + 32.0f), 0.0f, 1.0f);
        stage.Run(1.0f / 60.0f);
    }
    engine::Image sheet(kTileWidth * 4, kTileHeight * 2);
    Paste(sheet, stage.Shoot({-4.0f, 8.0f, 9.0f}, {0.0f, 0.0f, -3.0f}), 0, 0);  // from above
    Paste(sheet, stage.Shoot({7.0f, 3.0f, -7.0f}, {0.0f, 0.4f, 0.0f}), 1, 0);
    return engine::SavePng(sheet, (out / "drift.png").string());
}

// Car 3 into a wall at 100 km/h, backed off and photographed.
bool Wreck(const std::filesystem::path& out) {
    bench::CarStage stage(kTileWidth * 2, kTileHeight * 2);
    engine::World& world = stage.Runtime().GetWorld();
    auto* wall = world.CreateObject("Wall");
    wall->transform.localPosition = {0.0f, 1.5f, 40.0f};
    wall->transform.localScale = {20.0f, 3.0f, 2.0f};
    wall->AddComponent<engine::MeshRenderer>()->Mesh = "builtin/box";
    wall->AddComponent<engine::BoxCollider>();
    auto* car = stage.Spawn(3);
    if (!car) return false;
    Tovr::ProvingGround::Place(*car, {0.0f, 0.45f, 28.0f}, 0.0f, 100.0f / 3.6f);
    stage.Run(2.5f);
    Tovr::ProvingGround::Place(*car, {0.0f, 0.45f, 0.0f}, 0.0f, 0.0f);
    stage.Run(1.5f);
    engine::Image sheet(kTileWidth * 4, kTileHeight * 2);
    Paste(sheet, stage.Shoot({3.2f, 1.3f, 4.2f}, {0.0f, 0.6f, 0.4f}), 0, 0);
    Paste(sheet, stage.Shoot({-3.4f, 1.5f, 4.0f}, {0.0f, 0.6f, 0.4f}), 1, 0);
    return engine::SavePng(sheet, (out / "wreck.png").string());
}

// Dusk: headlights on, the brake held and the left indicator blinking.
bool Lamps(const std::filesystem::path& out) {
    bench::CarStage stage(kTileWidth * 2, kTileHeight * 2);
    stage.SetDusk(true);
    auto* car = stage.Spawn(1);
    if (!car) return false;
    Tovr::CarControlValues driver;
    car->CarControl = &driver;
    driver.brakeReverse = 0.0f;
    auto* lighting = car->GetObject().GetComponent<Tovr::CarLighting>();
    if (!lighting) return false;
    lighting->SwitchMainLights();
    lighting->TurnsEnable(Tovr::TurnsStates::Left);
    stage.Run(0.3f);
    engine::Image sheet(kTileWidth * 4, kTileHeight * 2);
    Paste(sheet, stage.Shoot({3.4f, 1.2f, 5.0f}, {0.0f, 0.6f, 0.6f}), 0, 0);
    // A breath of throttle puts it in first and keeps it there, so the brake
    // pedal lights the brake lamps rather than choosing reverse.
    driver.acceleration = 0.02f;
    stage.Run(0.1f);
    driver.brakeReverse = 1.0f;
    stage.Run(0.5f);
    Paste(sheet, stage.Shoot({-3.4f, 1.3f, -5.0f}, {0.0f, 0.6f, -0.6f}), 1, 0);
    return engine::SavePng(sheet, (out / "lamps.png").string());
}

// The bike, and car 5 with the trailer on its hitch.
bool Others(const std::filesystem::path& out) {
    bench::CarStage stage(kTileWidth * 2, kTileHeight * 2);
    engine::World& world = stage.Runtime().GetWorld();
    auto* car = stage.Spawn(5);
    if (!car) return false;
    // The trailer's hitch (1.9 m ahead of its origin) half a metre behind the car's.
    const glm::vec3 hitch = car->TrailerConnectorPosition
                                ? car->TrailerConnectorPosition->transform.Position()
                                : glm::vec3(0.0f, 0.0f, -2.5f);
    auto* trailer = engine::Resources::Instantiate("Vehicles/Trailer", {0.0f, 0.1f, hitch.z - 2.4f},
                                                   engine::QuatFromEuler({0.0f, 0.0f, 0.0f}));
    auto* bike = engine::Resources::Instantiate("Vehicles/Bike", {-5.0f, 0.1f, 4.0f},
                                                engine::QuatFromEuler({0.0f, -25.0f, 0.0f}));
    if (!trailer || !bike) return false;
    stage.Run(1.0f);
    car->TryConnectDisconnectTrailer();
    stage.Run(2.5f);
    (void)world;
    engine::Image sheet(kTileWidth * 4, kTileHeight * 2);
    Paste(sheet, stage.Shoot({-2.0f, 1.3f, 6.9f}, {-5.0f, 0.6f, 3.9f}, false), 0, 0);
    Paste(sheet, stage.Shoot({-6.5f, 2.6f, -12.0f}, {0.0f, 0.6f, -3.5f}, false), 1, 0);
    return engine::SavePng(sheet, (out / "others.png").string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: car_pictures OUT [sheet|carN]...\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    bool ok = true;
    for (int i = 2; i < argc || i == 2; ++i) {
        const std::string what = i < argc ? argv[i] : "sheet";
        // Each picture has a stage and a drawing context of its own, so the
        // meshes and textures loaded for the one before are let go with it.
        bench::CarStage::SetUpGame();
        if (what == "sheet")
            ok = ContactSheet(out) && ok;
        else if (what == "drift")
            ok = Drift(out) && ok;
        else if (what == "wreck")
            ok = Wreck(out) && ok;
        else if (what == "lamps")
            ok = Lamps(out) && ok;
        else if (what == "others")
            ok = Others(out) && ok;
        else if (what.rfind("car", 0) == 0)
            ok = CloseUp(out, std::stoi(what.substr(3))) && ok;
        if (argc == 2) break;
    }
    return ok ? 0 : 1;
}
