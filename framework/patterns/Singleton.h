#pragma once
// The scene singleton: the first live instance in a scene registers itself
// and later ones remove their own component; nothing is made on demand. The
// game's one-per-scene objects derive from it (audio manager, driving-scene
// controller, on-screen controls, traffic spawner, menu stage). Derived
// classes do their creation work in AwakeSingleton().

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"

namespace Tovr {

template <class T>
class Singleton : public engine::Component {
public:
    /// The registered instance; null once it is destroyed.
    static T* Instance() { return Registered()->Get(); }

    bool keepAcrossScenes = false;

    void Fields(engine::FieldList& field) override { field("keepAcrossScenes", keepAcrossScenes); }

protected:
    virtual void AwakeSingleton() {}

    void Awake() final {
        if (Registered()->Get()) {
            GetWorld().Destroy(this);  // the object stays
            return;
        }
        *Registered() = engine::Handle<T>(static_cast<T*>(this));
        if (keepAcrossScenes) GetWorld().DontDestroyOnLoad(&GetObject());
        AwakeSingleton();
    }

private:
    static engine::Static<engine::Handle<T>>& Registered() {
        static engine::Static<engine::Handle<T>> instance;
        return instance;
    }
};

}  // namespace Tovr
