#pragma once
// A small photo stage for the cars: the headless game runtime with a patch of
// asphalt, the late-afternoon sun and a camera, on which a car from its
// template settles on its wheels and is photographed offscreen.

#include <filesystem>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/scene/Runtime.h"

namespace Tovr {
class CarController;
}

namespace bench {

class CarStage {
public:
    /// Registers the engine and vehicle types, content roots and a store in memory.
    static void SetUpGame();

    CarStage(int width, int height);
    ~CarStage();

    /// Puts car `id` (its template "Cars/Car_{id}") on the stage, the one before gone.
    Tovr::CarController* Spawn(int id, glm::vec3 at = glm::vec3(0.0f), float yaw = 0.0f);
    Tovr::CarController* Car() const { return car_; }
    /// Runs game frames of 1/60 s.
    void Run(float seconds);
    /// A picture from the eye towards the target (both in the car's space when
    /// `carSpace`, else in the world).
    engine::Image Shoot(glm::vec3 eye, glm::vec3 target, bool carSpace = true);
    engine::Runtime& Runtime() { return *runtime_; }
    /// Dims the sun and the sky light for pictures at dusk.
    void SetDusk(bool dusk);

private:
    std::unique_ptr<engine::Runtime> runtime_;
    Tovr::CarController* car_ = nullptr;
    engine::Object* camera_ = nullptr;
    engine::Object* sun_ = nullptr;
    std::filesystem::path scratch_;
};

}  // namespace bench
