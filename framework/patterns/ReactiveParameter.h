#pragma once
// A value that tells its listeners when it changes.

#include <functional>

#include "engine/core/Event.h"

namespace Tarnwick::DesignPatterns {

template <class T>
class ReactiveParameter {
public:
    explicit ReactiveParameter(T defaultValue) : DefaultValue(defaultValue), _value(defaultValue) {}

    /// Raised with the new value; empty at first.
    engine::Event<T> Changed;
    const T DefaultValue;

    const T& Value() const { return _value; }
    /// Writing the value it already holds raises nothing.
    void SetValue(T v) {
        if (_value == v) return;
        _value = v;
        if (!Changed.Empty()) Changed.Raise(_value);
    }

private:
    T _value;
};

}  // namespace Tarnwick::DesignPatterns
