#pragma once
// A signal head of a controlled intersection: its lamp shows red while its
// group has red and green otherwise.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"

namespace engine {
class Light;
class MeshRenderer;
}  // namespace engine

namespace TrafficSimulation {

class Intersection;

class TrafficLight : public engine::Component {
public:
    engine::Handle<engine::Light> _pointLight;
    engine::Handle<Intersection> _intersection;
    int _groupId = 1;
    /// A lamp whose glow takes the same colour, so the signal reads from afar.
    engine::Handle<engine::MeshRenderer> _lamp;

    void Fields(engine::FieldList& field) override;

    bool ShowsRed() const;

protected:
    void Start() override { Show(); }
    void Update() override { Show(); }

private:
    void Show();
};

}  // namespace TrafficSimulation
