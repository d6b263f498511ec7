#pragma once
// Where an object is: a local position, rotation and scale relative to its
// parent. World values are derived through the parent chain.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Object;

class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    Object& GetObject() const { return owner_; }
    Transform* Parent() const;

    glm::vec3 Position() const;
    glm::quat Rotation() const;
    glm::vec3 LossyScale() const;
    void SetPosition(const glm::vec3& world);
    void SetRotation(const glm::quat& world);
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);

    /// Euler angles in degrees, applied Z, then X, then Y.
    glm::vec3 EulerAngles() const;
    glm::vec3 LocalEulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 Forward() const;  // +Z
    glm::vec3 Right() const;    // +X
    glm::vec3 Up() const;       // +Y

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorld() const;
    glm::mat4 WorldToLocal() const;

    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const;
    glm::vec3 TransformVector(const glm::vec3& local) const;
    glm::vec3 InverseTransformVector(const glm::vec3& world) const;

    /// Turns +Z towards the target point.
    void LookAt(const glm::vec3& target, const glm::vec3& up = {0, 1, 0});
    void Rotate(const glm::vec3& eulerDegrees, bool worldSpace = false);
    void Translate(const glm::vec3& offset, bool worldSpace = false);

private:
    Object& owner_;
};

}  // namespace engine
