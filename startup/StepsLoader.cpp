#include "startup/StepsLoader.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/patterns/TypeName.h"

namespace startup {

std::string StepsLoader::Step::Name() const {
    return Tarnwick::DesignPatterns::ShortTypeName(typeid(*this));
}

void StepsLoader::Step::EndStep() {
    if (!loader_ || loader_->steps_.empty()) {
        engine::LogError("[Step::EndStep] {} ({}) steps.Count == 0", Name(), number_);
        return;
    }
    loader_->steps_.pop_front();
}

void StepsLoader::Step::FailStep(const std::string& message) {
    failed_ = true;
    if (loader_) loader_->StepFailed.Raise(*this, message);
}

void StepsLoader::AddStep(std::unique_ptr<Step> step) {
    if (!step) return;
    std::type_index type(typeid(*step));
    if (stepsTypes_.count(type)) {
        engine::LogError("[StepsLoader::AddStep] {} is double", step->Name());
        return;
    }
    if (stepsNumbers_.count(step->Number())) {
        engine::LogError("[StepsLoader::AddStep] {} is double number", step->Name());
        return;
    }
    step->loader_ = this;
    Step* added = step.get();
    stepsNumbers_[added->Number()] = added;
    stepsTypes_[type] = std::move(step);
    steps_.push_back(added);
}

int StepsLoader::MaxStepNumber() const {
    return stepsNumbers_.empty() ? 0 : stepsNumbers_.rbegin()->first;
}

engine::Routine StepsLoader::Run() {
    while (!steps_.empty()) {
        Step* front = steps_.front();
        StepStarted.Raise(*front);
        int64_t startedFrame = engine::Time::frameCount;
        co_await front->Act();
        // A failed step is not run again: the controller is quitting.
        if (front->failed_) co_return;
        // A step that returned without ending is started again; when it did
        // so without waiting at all, only from the next frame, so that it can
        // never lock up the frame it runs in.
        bool stillFront = !steps_.empty() && steps_.front() == front;
        if (stillFront && engine::Time::frameCount == startedFrame) co_await engine::NextFrame{};
    }
}

}  // namespace startup
