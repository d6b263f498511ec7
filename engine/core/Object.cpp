/*
 * Keeps the links of the object tree consistent and tells the world when an object's effective
 * active state flips. SetActive and SetParent both read ActiveInHierarchy before and after their
 * change, and call Activate or Deactivate only if the two readings differ. Find and FindDeep walk
 * the same links downwards and do not return a child that is waiting to be destroyed.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

Object::Object(World& world, std::string objectName) : name(std::move(objectName)), world_(world) {}

Object::~Object() {
    MarkDead();
}

bool Object::ActiveInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void Object::SetActive(bool active) {
    if (active == activeSelf_ || destroyPending_) return;
    bool was = ActiveInHierarchy();
    activeSelf_ = active;
    bool now = ActiveInHierarchy();
    // Under an inactive parent both readings are false, so only the object's own flag changes and
    // the world is not called.
    if (was == now) return;
    if (now)
        world_.Activate(this);
    else
        world_.Deactivate(this);
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    for (Object* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a loop
    // The pose has to be read before the relinking below, because afterwards the same local values
    // are measured from the new parent.
    glm::vec3 position = transform.Position();
    glm::quat rotation = transform.Rotation();
    bool was = ActiveInHierarchy();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorldPose) transform.SetPositionAndRotation(position, rotation);
    bool now = ActiveInHierarchy();
    if (was != now) now ? world_.Activate(this) : world_.Deactivate(this);
}

Object* Object::Find(std::string_view path) const {
    // An empty path gives this object itself. Each step takes the first matching child and never
    // backs up: with two children named "Body", "Body/WheelFL" is looked for under the first one
    // only.
    const Object* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (Object* child : at->children_)
            if (child->name == part && !child->destroyPending_) {
                next = child;
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Object*>(at);
}

Object* Object::FindDeep(std::string_view childName) const {
    for (Object* child : children_) {
        if (child->name == childName && !child->destroyPending_) return child;
        // A child pending destruction is not returned itself, but its subtree is still searched.
        if (Object* found = child->FindDeep(childName)) return found;
    }
    return nullptr;
}

std::string Object::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

Object* Object::Root() {
    Object* root = this;
    while (root->parent_)
        root = root->parent_;
    return root;
}

Component* Object::AddComponent(std::unique_ptr<Component> component, std::string typeName) {
    Component* added = component.get();
    // The owner and the type name must be set before Register hands the component to the world.
    // The name comes from the argument, else one already set, else the registry, else typeid.
    added->object_ = this;
    if (!typeName.empty()) added->typeName_ = std::move(typeName);
    if (added->typeName_.empty()) added->typeName_ = TypeRegistry::NameOf(typeid(*added));
    if (added->typeName_.empty()) added->typeName_ = typeid(*added).name();
    components_.push_back(std::move(component));
    world_.Register(added);
    return added;
}

bool Object::Persistent() const {
    for (const Object* o = this; o; o = o->parent_)
        if (o->persistent_) return true;
    return false;
}

}  // namespace engine
