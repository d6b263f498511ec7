/*
 * Shows a prop whole on Awake and swaps it for its broken form on Destroy.
 */
#include "driving/props/DestroyableObject.h"

#include "engine/core/World.h"

void DestroyableObject::Awake() {
    if (_wholeObject) _wholeObject->SetActive(true);
    if (_destroyedObject) _destroyedObject->SetActive(false);
}

void DestroyableObject::Destroy() {
    destroyed_ = true;
    if (_wholeObject) _wholeObject->SetActive(false);
    if (_destroyedObject) _destroyedObject->SetActive(true);
    if (_collider) _collider->SetEnabled(false);
    // The swap and the collider take effect at once; only the removal waits, which leaves the
    // broken form on view.
    if (_canBeDestroyed) GetWorld().Destroy(&GetObject(), DESTROY_DELAY);
}

void DestroyableObject::SetTrigger(bool state) {
    if (!_collider) return;
    _collider->IsTrigger = state;
    _collider->Rebuild();
}
