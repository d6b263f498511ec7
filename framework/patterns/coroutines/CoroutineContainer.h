#pragma once
// The design-pattern library's own routine host, made on demand by its
// component singleton and kept across scene loads. Its routines can only be
// stopped one by one.

#include "framework/patterns/SingletonComponent.h"

namespace Tarnwick::DesignPatterns::Coroutines {

class CoroutineContainer : public Singletons::SingletonComponent<CoroutineContainer> {
public:
    /// Stops nothing: a shared host must not lose everybody's routines at once.
    void StopAllRoutines();
    void StopAllCoroutines() { StopAllRoutines(); }

protected:
    bool Persistent() const override { return true; }
};

}  // namespace Tarnwick::DesignPatterns::Coroutines
