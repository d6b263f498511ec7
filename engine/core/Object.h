/*
 * Links objects by raw pointers up and down the tree, while each object owns its components. The
 * component queries are templates resting on GetComponent and GetComponents, which match by
 * dynamic_cast and skip components pending destruction; the child and parent variants repeat them
 * along the tree. Changes to the tree or the component list go through SetParent and AddComponent,
 * which also keep the world informed.
 */
#pragma once
// An object of the scene tree: a name, tag, layer, transform, children and the
// components that give it behaviour. The world owns every object.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

class Object final : public Tracked {
public:
    Object(World& world, std::string name);
    ~Object() override;
    // Parent and children hold this object's address and the transform is built with a reference
    // to it, so a copied or moved object would leave them pointing at the wrong one.
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    // Constructed before world_, parent_ and the other members declared further down, so
    // Transform's constructor may keep the reference but must not read those through it.
    Transform transform{*this};

    World& GetWorld() const { return world_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Object* Parent() const { return parent_; }
    // This is the live list that SetParent edits, so copy it before a loop that reparents the
    // children.
    const std::vector<Object*>& Children() const { return children_; }
    void SetParent(Object* parent, bool keepWorldPose = true);
    /// The descendant at a slash-separated path of names ("Body/WheelFL").
    Object* Find(std::string_view path) const;
    /// The first descendant of that name, depth first.
    Object* FindDeep(std::string_view name) const;
    /// Path of names from the root down to this object.
    std::string Path() const;
    Object* Root();

    Component* AddComponent(std::unique_ptr<Component> component, std::string typeName = {});
    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(std::make_unique<T>()));
    }

    template <class T>
    T* GetComponent() const {
        // T may be a base class or interface; among several matches the component added first
        // wins.
        for (auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->destroyPending_) return typed;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->destroyPending_)
                found.push_back(typed);
        return found;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive object cuts off its whole subtree, even children whose own flag is on. The
        // search begins with this object and then goes depth first.
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (Object* child : children_)
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        // Starts at this object, not its parent, and does not look at active state.
        for (const Object* o = this; o; o = o->parent_)
            if (T* found = o->GetComponent<T>()) return found;
        return nullptr;
    }

    // Unfiltered: components pending destruction are still in the list, so callers check for them.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// Whether the object lives on across scene loads.
    bool Persistent() const;
    bool DestroyPending() const { return destroyPending_; }

private:
    friend class World;

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto* c : GetComponents<T>())
            found.push_back(c);
        for (Object* child : children_)
            child->CollectInChildren(found, includeInactive);
    }

    World& world_;
    bool activeSelf_ = true;
    bool persistent_ = false;
    bool destroyPending_ = false;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
