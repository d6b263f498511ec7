#pragma once
// Runs the numbered start-up steps one after another. Steps run in the order
// they were added; a step's number is its progress value and must be unique.
// The runner starts the front step's routine and starts it again each time the
// routine returns, until the step reports its own end; only EndStep removes a
// step. Steps that ended stay findable, so a later step can read the results
// of an earlier one.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace startup {

class StepsLoader {
public:
    /// One start-up step: its routine does the work and ends with EndStep,
    /// or with FailStep for a failure.
    class Step {
    public:
        explicit Step(int number) : number_(number) {}
        virtual ~Step() = default;
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

        int Number() const { return number_; }
        /// The runner the step was added to; null before AddStep.
        StepsLoader* Loader() const { return loader_; }
        /// The concrete type's name, for logs.
        std::string Name() const;

        virtual engine::Routine Act() = 0;

        /// Removes the running step from the front of the queue.
        void EndStep();
        /// Raises the runner's StepFailed; the step stays at the front.
        void FailStep(const std::string& message);

        /// The step of type T added to the same runner, ended or not.
        template <class T>
        bool TryGetStep(T*& step) const {
            step = loader_ ? loader_->Find<T>() : nullptr;
            return step != nullptr;
        }

    private:
        friend class StepsLoader;
        int number_;
        StepsLoader* loader_ = nullptr;
        bool failed_ = false;
    };

    engine::Event<Step&> StepStarted;
    engine::Event<Step&, const std::string&> StepFailed;

    /// Drops, with an error, a step whose type or number was added before.
    void AddStep(std::unique_ptr<Step> step);
    template <class T>
    void AddStep(int number) {
        AddStep(std::make_unique<T>(number));
    }

    /// The largest number among the added steps, 0 when there are none.
    int MaxStepNumber() const;
    /// Steps still to run, the running one included.
    std::size_t PendingCount() const { return steps_.size(); }
    const Step* Front() const { return steps_.empty() ? nullptr : steps_.front(); }

    template <class T>
    T* Find() const {
        auto it = stepsTypes_.find(std::type_index(typeid(T)));
        return it == stepsTypes_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    /// The runner's routine: ends when the queue is empty, or when the front
    /// step has failed (the application is quitting then).
    engine::Routine Run();

private:
    std::deque<Step*> steps_;
    std::map<std::type_index, std::unique_ptr<Step>> stepsTypes_;  // owns every step
    std::map<int, Step*> stepsNumbers_;
};

}  // namespace startup
