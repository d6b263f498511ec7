#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Object.h"

namespace engine {
namespace {

float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

}  // namespace

// Positive yaw turns +Z towards +X.
glm::quat EulerRotation(const glm::vec3& d) {
    glm::vec3 r = glm::radians(d);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 RotationEuler(const glm::quat& q) {
    glm::vec3 forward = q * glm::vec3(0, 0, 1);
    float pitch = std::asin(glm::clamp(-forward.y, -1.0f, 1.0f));
    float yaw = std::atan2(forward.x, forward.z);
    glm::quat yawPitch =
        glm::angleAxis(yaw, glm::vec3(0, 1, 0)) * glm::angleAxis(pitch, glm::vec3(1, 0, 0));
    glm::vec3 right = glm::inverse(yawPitch) * (q * glm::vec3(1, 0, 0));
    float roll = std::atan2(right.y, right.x);
    return {Wrap360(glm::degrees(pitch)), Wrap360(glm::degrees(yaw)), Wrap360(glm::degrees(roll))};
}

Transform* Transform::Parent() const {
    Object* parent = owner_.Parent();
    return parent ? &parent->transform : nullptr;
}

glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
    m *= glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

glm::mat4 Transform::LocalToWorld() const {
    Transform* parent = Parent();
    return parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

glm::mat4 Transform::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

glm::vec3 Transform::Position() const {
    Transform* parent = Parent();
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

glm::quat Transform::Rotation() const {
    Transform* parent = Parent();
    return parent ? parent->Rotation() * localRotation : localRotation;
}

glm::vec3 Transform::LossyScale() const {
    Transform* parent = Parent();
    return parent ? parent->LossyScale() * localScale : localScale;
}

void Transform::SetPosition(const glm::vec3& world) {
    Transform* parent = Parent();
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

void Transform::SetRotation(const glm::quat& world) {
    Transform* parent = Parent();
    localRotation = parent ? glm::inverse(parent->Rotation()) * world : world;
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

glm::vec3 Transform::EulerAngles() const {
    return RotationEuler(Rotation());
}
glm::vec3 Transform::LocalEulerAngles() const {
    return RotationEuler(localRotation);
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(EulerRotation(degrees));
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    localRotation = EulerRotation(degrees);
}

glm::vec3 Transform::Forward() const {
    return Rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::Right() const {
    return Rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::Up() const {
    return Rotation() * glm::vec3(0, 1, 0);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const {
    return Rotation() * local;
}
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(Rotation()) * world;
}
glm::vec3 Transform::TransformVector(const glm::vec3& local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 0.0f));
}
glm::vec3 Transform::InverseTransformVector(const glm::vec3& world) const {
    return glm::vec3(WorldToLocal() * glm::vec4(world, 0.0f));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
    glm::vec3 forward = target - Position();
    if (glm::dot(forward, forward) < 1e-12f) return;
    forward = glm::normalize(forward);
    glm::vec3 right = glm::cross(up, forward);
    if (glm::dot(right, right) < 1e-12f) right = glm::cross(glm::vec3(0, 0, 1), forward);
    right = glm::normalize(right);
    glm::vec3 trueUp = glm::cross(forward, right);
    SetRotation(glm::quat_cast(glm::mat3(right, trueUp, forward)));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
    glm::quat delta = EulerRotation(eulerDegrees);
    if (worldSpace)
        SetRotation(delta * Rotation());
    else
        localRotation = localRotation * delta;
}

void Transform::Translate(const glm::vec3& offset, bool worldSpace) {
    SetPosition(Position() + (worldSpace ? offset : TransformDirection(offset)));
}

}  // namespace engine
