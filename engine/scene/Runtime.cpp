/*
 * Runs the game loop and holds what its stages share: clocks, input, window, world and systems.
 * RunFrame measures the real time that passed, turns it into game time in StepClocks, and spends
 * that in fixed physics steps, carrying what is left to the next frame. Systems get each hook in
 * the order they were added. The window comes from Open, or offscreen from EnsureContext when a
 * headless run first draws. Timings pile up as sums and become means only when read.
 */
#include "engine/scene/Runtime.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Window.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

// The runtime constructed last; not owned.
Runtime* gRuntime = nullptr;
constexpr double kHeadlessFrame = 1.0 / 60.0;  // seconds, on every clock
// At 0.02 s a step, 8 steps cover 0.16 s of game time in one frame.
constexpr int kMaxStepsPerFrame = 8;           // the cap on catching up

// A steady clock, so that a change of the system's time cannot make a frame negative or huge.
double Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double Millis(double since) {
    return (Now() - since) * 1000.0;
}

// A phone of 844 by 390 points. Held sideways, the cut-out takes one side and
// the game keeps the same margin on the other, with the home bar below; held
// upright, the cut-out is on top and the home bar at the bottom.
constexpr float kPhoneCutOut = 47.0f / 844.0f;           // of the long edge
constexpr float kPhoneHomeBarSideways = 21.0f / 390.0f;  // of the short edge
constexpr float kPhoneHomeBarUpright = 34.0f / 844.0f;   // of the long edge

// Rounds to the nearest pixel: 47/844 of 1280 is 71.28, which gives 71.
int Part(float fraction, int pixels) {
    return int(fraction * float(pixels) + 0.5f);
}

// Left, top, right, bottom. A square screen counts as sideways. 1280 by 720 gives 71, 0, 71, 39.
SafeAreaInsets PhoneInsets(int width, int height) {
    if (width >= height) {
        const int side = Part(kPhoneCutOut, width);
        return {side, 0, side, Part(kPhoneHomeBarSideways, height)};
    }
    return {0, Part(kPhoneCutOut, height), 0, Part(kPhoneHomeBarUpright, height)};
}

}  // namespace

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)) {
    gRuntime = this;
    World::SetCurrent(&world_);
    Time::Reset();
}

// Quit handlers run first, while the world and the systems are still whole. The global pointer
// goes last, so components can still call Get() while they are destroyed.
Runtime::~Runtime() {
    world_.ApplicationQuit();
    // Components may hold parts of the systems (sound voices); they go first.
    world_.DestroyAll();
    systems_.clear();
    if (gRuntime == this) gRuntime = nullptr;
}

// Ends the process when there is no runtime; code that may run without one asks Exists() first.
Runtime& Runtime::Get() {
    if (!gRuntime) {
        LogError("[Runtime] the game is not running");
        std::abort();
    }
    return *gRuntime;
}

bool Runtime::Exists() {
    return gRuntime != nullptr;
}

bool Runtime::Open() {
    if (options_.headless) return true;
    WindowOptions window;
    window.width = options_.width;
    window.height = options_.height;
    window_ = Window::Open(window);
    if (!window_) return false;
    Log("[Runtime] {}", window_->Describe());
    return true;
}

// Lets a headless run draw. The offscreen window is kept for later draws, and from then on the
// screen size is read from it.
bool Runtime::EnsureContext() {
    if (window_) return true;
    WindowOptions window;
    window.width = options_.width;
    window.height = options_.height;
    window.offscreen = true;
    window_ = Window::Open(window);
    return window_ != nullptr;
}

void Runtime::AddSystem(std::shared_ptr<RuntimeSystem> system) {
    systems_.push_back(std::move(system));
}

int Runtime::ScreenWidth() const {
    return window_ ? window_->Width() : options_.width;
}
int Runtime::ScreenHeight() const {
    return window_ ? window_->Height() : options_.height;
}

SafeAreaInsets Runtime::SafeArea() const {
    if (window_) {
        const SafeAreaInsets s = window_->SafeArea();
        // All zeros count as no report, so the phone profile also works in a desktop window.
        if (s.left || s.top || s.right || s.bottom) return s;
    }
    return options_.phone ? PhoneInsets(ScreenWidth(), ScreenHeight()) : SafeAreaInsets{};
}

void Runtime::HandleEvents() {
    if (!window_) return;
    std::vector<InputEvent> events;
    window_->PollEvents(events);
    for (const InputEvent& event : events) {
        switch (event.type) {
            case InputEvent::Type::Quit:
                quit_ = true;
                break;
            case InputEvent::Type::Suspend:
                Suspend();
                break;
            case InputEvent::Type::Resume:
                Resume();
                break;
            default:
                break;
        }
        // Input gets every event, including those handled above.
        input_.Handle(event);
    }
}

void Runtime::StepClocks(double realSeconds) {
    Time::frameCount++;
    Time::unscaledDeltaTime = float(realSeconds);
    Time::unscaledTime += realSeconds;
    // The limit applies before the time scale, so a long stall is cut short for the game while the
    // unscaled clock takes it in full. A scale of 0 gives a delta of 0, and no new physics time
    // builds up.
    double game = std::min(realSeconds, double(Time::kMaxDeltaTime)) * Time::timeScale;
    Time::deltaTime = float(game);
    Time::time += game;
}

void Runtime::RunFrame() {
    double frameStart = Now();
    double real = kHeadlessFrame;
    if (!options_.headless) {
        // The first frame has no earlier one to measure from and counts as 1/60 s.
        real = lastReal_ < 0 ? kHeadlessFrame : frameStart - lastReal_;
        lastReal_ = frameStart;
    }
    HandleEvents();
    input_.Update(float(real));
    StepClocks(real);
    Reachability::Update(real);

    // Physics steps due for the game time that passed.
    accumulator_ += Time::deltaTime;
    int steps = 0;
    float frameDelta = Time::deltaTime;
    double physicsStart = Now();
    // With frames of 1/60 s, the first gathers 0.0167 and runs no step; the second reaches 0.0333,
    // runs one and leaves 0.0133.
    while (accumulator_ >= Time::kFixedDeltaTime && steps < kMaxStepsPerFrame) {
        Time::inFixedStep = true;
        // Code that reads deltaTime during a step must see the step's length; the frame's own
        // value is put back after the loop.
        Time::deltaTime = Time::kFixedDeltaTime;
        world_.FixedStep();
        for (auto& system : systems_)
            system->PhysicsStep(Time::kFixedDeltaTime);
        Time::fixedTime += Time::kFixedDeltaTime;
        accumulator_ -= Time::kFixedDeltaTime;
        ++steps;
    }
    if (steps == kMaxStepsPerFrame) accumulator_ = 0;  // too far behind: let it go
    double physicsMs = Millis(physicsStart);
    Time::inFixedStep = false;
    Time::deltaTime = frameDelta;
    // How far the frame lies between two steps: 0.0133 left of 0.02 gives about 0.67.
    Time::interpolation = float(accumulator_ / Time::kFixedDeltaTime);
    for (auto& system : systems_)
        system->AfterPhysics();

    world_.Update();
    TweenRunner::Step(Time::deltaTime, Time::unscaledDeltaTime);
    for (auto& system : systems_)
        system->AfterUpdate();
    world_.LateUpdate();
    // Counted from the frame's start, so events and input are included.
    double updateMs = Millis(frameStart) - physicsMs;

    double drawStart = Now();
    if (DrawsEveryFrame()) Draw();
    double drawMs = Millis(drawStart);

    world_.EndFrame();
    for (auto& system : systems_)
        system->EndFrame();
    // Last of the world's work, so a scene change cannot fall between two stages of one frame.
    SceneManager::Process(world_);

    stats_.count++;
    stats_.steps += steps;
    stats_.updateMs += updateMs;
    stats_.physicsMs += physicsMs;  // a sum until taken, then per step
    stats_.drawMs += drawMs;
    // Taken before Present, so time spent waiting there does not count as a slow frame.
    stats_.worstMs = std::max(stats_.worstMs, Millis(frameStart));
    if (window_ && !window_->Offscreen()) window_->Present();
}

void Runtime::Draw() {
    if (!EnsureContext()) return;
    for (auto& system : systems_)
        system->Draw(ScreenWidth(), ScreenHeight());
    // Drawn to completion, so a frame's time holds its drawing and the
    // driver queues no more than one frame's work.
    if (window_ && window_->Offscreen()) window_->Finish();
}

bool Runtime::Screenshot(const std::filesystem::path& file) {
    if (!EnsureContext()) return false;
    // Draws anew, since a headless frame may not have drawn at all.
    Draw();
    return SavePng(ReadFramebuffer(ScreenWidth(), ScreenHeight()), file.string());
}

void Runtime::Suspend() {
    // A repeated event is ignored, so each pause is announced once and paired with one return.
    if (suspended_) return;
    suspended_ = true;
    input_.ReleaseAll();
    world_.ApplicationPause(true);
    onPause.Raise(true);
}

void Runtime::Resume() {
    if (!suspended_) return;
    suspended_ = false;
    world_.ApplicationPause(false);
    onPause.Raise(false);
}

FrameStats Runtime::TakeStats() {
    FrameStats taken = PeekStats();
    stats_ = FrameStats{};
    return taken;
}

// Works on a copy, so reading does not disturb the sums. The worst frame stays as it is, and the
// draw counts divide as integers.
FrameStats Runtime::PeekStats() const {
    FrameStats taken = stats_;
    if (taken.count > 0) {
        taken.updateMs /= taken.count;
        taken.drawMs /= taken.count;
        taken.drawCalls /= taken.count;
        taken.triangles /= taken.count;
    }
    // One step with its game code: frames that ran no step do not thin it out.
    taken.physicsMs = taken.steps > 0 ? stats_.physicsMs / double(taken.steps) : 0.0;
    return taken;
}

void Runtime::AddDrawStats(int64_t drawCalls, int64_t triangles) {
    stats_.drawCalls += drawCalls;
    stats_.triangles += triangles;
}

}  // namespace engine
