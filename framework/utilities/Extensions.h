#pragma once
// Small helpers over objects, layers, transforms, vectors and arrays.

#include <glm/glm.hpp>

#include <cmath>

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class MaskExtentions {
public:
    /// The mask's bit for `layer`, taken modulo 32.
    static bool LayerInMask(unsigned mask, int layer) {
        return (mask >> (static_cast<unsigned>(layer) & 31u)) & 1u;
    }
};

namespace Extensions {
class LayerMaskExtensions {
public:
    static bool LayerInMask(unsigned mask, const engine::Object& object) {
        return MaskExtentions::LayerInMask(mask, object.layer);
    }
};

class ArrayExtensions {
public:
    /// `length` items copied from `offset`.
    template <class T>
    static std::vector<T> SubArray(const std::vector<T>& array, int offset, int length) {
        return std::vector<T>(array.begin() + offset, array.begin() + offset + length);
    }
};
}  // namespace Extensions

class OtherExtentions {
public:
    static void SetActive(engine::Component& component, bool active) {
        component.GetObject().SetActive(active);
    }
    static void SetLayerRecursively(engine::Object& object, int layer) {
        object.layer = layer;
        for (engine::Object* child : object.Children())
            SetLayerRecursively(*child, layer);
    }
};

class TransformExtensions {
public:
    /// True when `parent` is an ancestor of `tr`; `tr` itself does not count.
    static bool CheckParent(const engine::Transform& tr, const engine::Transform& parent) {
        for (engine::Transform* up = tr.Parent(); up; up = up->Parent())
            if (up == &parent) return true;
        return false;
    }
};

class VectorExtentions {
public:
    static glm::vec3 ZeroHeight(glm::vec3 v) { return {v.x, 0.0f, v.z}; }
    /// Follows a moving target without lag building up: with k = speed * time
    /// and f = (targetNow - targetOld) / k, the result is
    /// targetNow - f + (current - targetOld + f) * e^-k.
    static glm::vec3 SuperSmoothLerp(glm::vec3 current, glm::vec3 targetOld, glm::vec3 targetNow,
                                     float time, float speed) {
        const float k = speed * time;
        const glm::vec3 f = (targetNow - targetOld) / k;
        return targetNow - f + (current - targetOld + f) * std::exp(-k);
    }
};

class ArrayExtentions {
public:
    /// A new array with `item` appended.
    template <class T>
    static std::vector<T> Add(const std::vector<T>& array, T item) {
        std::vector<T> result = array;
        result.push_back(std::move(item));
        return result;
    }
};

namespace Tovr {
class ActionExtentions {
public:
    /// Calls the action only when it is set.
    template <class... Args>
    static void SafeInvoke(const std::function<void(Args...)>& action, Args... args) {
        if (action) action(args...);
    }
};
}  // namespace Tovr
