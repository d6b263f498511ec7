/*
 * Derives world position, rotation and scale from local values by walking up the parent chain on
 * every call. Nothing is cached, so a change to a parent shows at once in its children, and each
 * world read costs one step per ancestor. The setters do the reverse: they convert a world value
 * into the parent's space and store it as local.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

Transform* Transform::Parent() const {
    Object* parent = owner_.Parent();
    return parent ? &parent->transform : nullptr;
}

glm::mat4 Transform::LocalMatrix() const {
    // Builds translation * rotation * scale, so a point is scaled first, then turned, then moved.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
    m *= glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

glm::mat4 Transform::LocalToWorld() const {
    Transform* parent = Parent();
    return parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

glm::mat4 Transform::WorldToLocal() const {
    // Needs an invertible matrix, so no scale in the chain may have a zero component.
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
    // Multiplies scales per component and ignores rotations between them, so it is an
    // approximation where a turned child sits under an unevenly scaled parent.
    return parent ? parent->LossyScale() * localScale : localScale;
}

void Transform::SetPosition(const glm::vec3& world) {
    Transform* parent = Parent();
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

void Transform::SetRotation(const glm::quat& world) {
    Transform* parent = Parent();
    // Solves parent * local = world for the local rotation.
    localRotation = parent ? glm::inverse(parent->Rotation()) * world : world;
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

glm::vec3 Transform::EulerAngles() const {
    return EulerFromQuat(Rotation());
}
glm::vec3 Transform::LocalEulerAngles() const {
    return EulerFromQuat(localRotation);
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(QuatFromEuler(degrees));
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    localRotation = QuatFromEuler(degrees);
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

// Under an unrotated transform at (5, 0, 0) with scale 2, (1, 0, 0) becomes (7, 0, 0) as a point,
// (2, 0, 0) as a vector and (1, 0, 0) as a direction.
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
    // The zero fourth component leaves out translation but keeps scale.
    return glm::vec3(LocalToWorld() * glm::vec4(local, 0.0f));
}
glm::vec3 Transform::InverseTransformVector(const glm::vec3& world) const {
    return glm::vec3(WorldToLocal() * glm::vec4(world, 0.0f));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
    glm::vec3 forward = target - Position();
    // Compares a squared length, so a target within about 1e-6 units leaves the rotation as it is.
    if (glm::dot(forward, forward) < 1e-12f) return;
    forward = glm::normalize(forward);
    glm::vec3 right = glm::cross(up, forward);
    // With the default up and a target straight above, the first cross product vanishes; this one
    // gives right (-1, 0, 0) and so up (0, 0, 1).
    if (glm::dot(right, right) < 1e-12f) right = glm::cross(glm::vec3(0, 0, 1), forward);
    right = glm::normalize(right);
    glm::vec3 trueUp = glm::cross(forward, right);
    SetRotation(glm::quat_cast(glm::mat3(right, trueUp, forward)));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
    glm::quat delta = QuatFromEuler(eulerDegrees);
    // Multiplying on the left turns about the world axes, on the right about the object's own.
    if (worldSpace)
        SetRotation(delta * Rotation());
    else
        localRotation = localRotation * delta;
}

void Transform::Translate(const glm::vec3& offset, bool worldSpace) {
    // A local offset follows the object's rotation but is not scaled.
    SetPosition(Position() + (worldSpace ? offset : TransformDirection(offset)));
}

}  // namespace engine
