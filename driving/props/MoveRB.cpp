/*
 * Moves an object back and forth between two world positions in fixed steps. Start works out the
 * two ends, puts the object on the first and aims at the second.
 */
#include "driving/props/MoveRB.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void MoveRB::Start() {
    if (!RB) RB = engine::Handle<engine::Rigidbody>(GetObject().GetComponent<engine::Rigidbody>());
    // The ends are converted once, so a parent that moves later does not carry the path with it.
    if (const engine::Transform* parent = GetTransform().Parent()) {
        GlobalStartPosition = parent->TransformPoint(StartPosition);
        GlobalEndPosition = parent->TransformPoint(EndPosition);
    } else {
        GlobalStartPosition = StartPosition;
        GlobalEndPosition = EndPosition;
    }
    MoveTo(GlobalStartPosition);
    TargetPosition = GlobalEndPosition;
}

glm::vec3 MoveRB::Position() const {
    return RB ? RB->Position() : GetTransform().Position();
}

// A body is moved by its pose, which drawing interpolates between steps when
// the body asks for it; an object without one is placed directly.
void MoveRB::MoveTo(const glm::vec3& position) {
    if (RB)
        RB->SetPose(position, RB->Rotation());
    else
        GetTransform().SetPosition(position);
}

void MoveRB::FixedUpdate() {
    glm::vec3 here = Position();
    glm::vec3 d = TargetPosition - here;
    // The limit is on the squared distance, so 1e-10 means within 0.00001 metres. The exact
    // comparison works because the target is a copy of one of the two ends. The move below already
    // uses the new target, so there is no pause at an end.
    if (glm::dot(d, d) < 1e-10f)
        TargetPosition =
            TargetPosition == GlobalStartPosition ? GlobalEndPosition : GlobalStartPosition;
    MoveTo(engine::MoveTowards(here, TargetPosition, Speed * engine::Time::kFixedDeltaTime));
}
