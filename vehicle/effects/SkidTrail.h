#pragma once
// A skid mark: a dark ribbon laid on the road behind the point its object
// is at, fading after its time. The vehicle effects take one per slipping
// wheel from a free list and give it back once it has faded.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Trail.h"

namespace Tovr {

class SkidTrail : public engine::Component {
public:
    float Width = 0.22f;  // metres
    float Time = 6.0f;    // seconds a mark lasts

    void Fields(engine::FieldList& field) override {
        field("Width", Width);
        field("Time", Time);
    }

    /// Records the object's place as the head of the mark.
    void Mark(glm::vec3 normal = {0, 1, 0});
    void Clear() { trail_.Clear(); }
    const engine::Trail& Trail() const { return trail_; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    engine::Trail trail_;
    engine::Material material_;
    int submitter_ = 0;
};

}  // namespace Tovr
