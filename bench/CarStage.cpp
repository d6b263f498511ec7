/*
 * Keeps one headless runtime with a ground slab, a sun and a camera, puts one car at a time on the
 * slab and returns pictures of it. SetUpGame goes before a stage is built, since it resets the
 * engine's statics and sets the content roots that Spawn's templates load from. Spawn, Run and
 * Shoot all advance the same world, so time passes while pictures are taken too.
 */
#include "bench/CarStage.h"

#include "driving/Register.h"
#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/EngineTypes.h"
#include "engine/scene/physics/Collider.h"
#include "engine/scene/render/Camera.h"
#include "engine/scene/render/Light.h"
#include "engine/scene/render/MeshRenderer.h"
#include "framework/settings/quality/QualityEffectsController.h"
#include "garage/Garage.h"
#include "vehicle/Register.h"
#include "vehicle/car/CarController.h"

namespace bench {

void CarStage::SetUpGame() {
    engine::ResetStatics();
    engine::Resources::SetRoots({SKARVEL_CONTENT_DIR, SKARVEL_BAKED_DIR});
    engine::PlayerPrefs::Install(std::make_shared<engine::Prefs>(":memory:"));
    using Quality = OptionSettings::Quality::QualityEffectsController;
    Quality::SetCurrentQualityLevel(Quality::QualityLevel::VeryHigh);  // dents and all
}

CarStage::CarStage(int width, int height) {
    engine::RuntimeOptions options;
    options.headless = true;
    options.width = width;
    options.height = height;
    runtime_ = std::make_unique<engine::Runtime>(options);
    runtime_->Open();
    engine::RegisterEngineTypes();
    engine::AddEngineSystems(*runtime_);
    Tovr::RegisterVehicleTypes();
    RegisterDrivingTypes();  // the car templates carry the city's brake-flare fading
    scratch_ = std::filesystem::temp_directory_path() / "skarvel-car-stage.png";

    engine::World& world = runtime_->GetWorld();
    auto* ground = world.CreateObject("Ground");
    ground->layer = engine::Layers::NameToLayer("Road");
    // The slab is 1 thick and centred half a unit down, so its top lies at height 0, the height
    // Spawn takes by default.
    ground->transform.localPosition = {0.0f, -0.5f, 0.0f};
    ground->transform.localScale = {400.0f, 1.0f, 400.0f};
    auto* floor = ground->AddComponent<engine::MeshRenderer>();
    floor->Mesh = "builtin/box";
    floor->Material.colour = *engine::Color::FromHex("#4A4C52");
    floor->Material.gloss = 0.2f;
    ground->AddComponent<engine::BoxCollider>();
    sun_ = world.CreateObject("Sun");
    sun_->transform.localRotation = engine::QuatFromEuler({38.0f, -35.0f, 0.0f});
    auto* light = sun_->AddComponent<engine::Light>();
    light->Type = engine::Light::Kind::Directional;
    light->Colour = *engine::Color::FromHex("#FFE2B8");
    light->Intensity = 2.6f;
    camera_ = world.CreateObject("Camera");
    camera_->tag = "MainCamera";
    camera_->AddComponent<engine::Camera>()->FieldOfView = 40.0f;
}

CarStage::~CarStage() = default;

// The world owns the returned car; the pointer holds only until the next Spawn. Null means that
// the template or its controller was not found.
Tovr::CarController* CarStage::Spawn(int id, glm::vec3 at, float yaw) {
    engine::World& world = runtime_->GetWorld();
    if (car_) world.Destroy(&car_->GetObject());
    // Cleared before the new car loads, so a failed load leaves Shoot with no car rather than the
    // destroyed one.
    car_ = nullptr;
    Garage::AddCar(id);
    Garage::SelectCar(id);
    runtime_->RunFrame();  // the old car goes at the end of the frame
    auto* object = engine::Resources::Instantiate("Cars/Car_" + std::to_string(id),
                                                  at + glm::vec3(0.0f, 0.05f, 0.0f),
                                                  engine::QuatFromEuler({0.0f, yaw, 0.0f}));
    car_ = object ? object->GetComponent<Tovr::CarController>() : nullptr;
    if (car_) Run(1.5f);  // down on its springs
    return car_;
}

void CarStage::Run(float seconds) {
    // The added half rounds to the nearest frame: 1/60 s gives 1.5, cut to one frame, even if the
    // product falls just under 1. Zero seconds runs none.
    for (int i = 0; i < int(seconds * 60.0f + 0.5f); ++i)
        runtime_->RunFrame();
}

engine::Image CarStage::Shoot(glm::vec3 eye, glm::vec3 target, bool carSpace) {
    // With no car on the stage, car-space points are taken as world points.
    if (carSpace && car_) {
        eye = car_->GetTransform().TransformPoint(eye);
        target = car_->GetTransform().TransformPoint(target);
    }
    camera_->transform.localPosition = eye;
    camera_->transform.localRotation = engine::LookRotation(target - eye, engine::kUp);
    // The new camera pose needs a frame to be drawn; that frame also moves the car on by one step.
    runtime_->RunFrame();
    // A failed screenshot gives an empty image. Each shot overwrites the same scratch file.
    if (!runtime_->Screenshot(scratch_)) return {};
    return engine::LoadImageFile(scratch_.string());
}

void CarStage::SetDusk(bool dusk) {
    // The daytime value repeats the constructor's intensity; change both together.
    if (auto* light = sun_->GetComponent<engine::Light>()) light->Intensity = dusk ? 0.25f : 2.6f;
}

}  // namespace bench
