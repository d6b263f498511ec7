/*
 * Colours a signal head from its intersection: at every update Show asks ShowsRed and passes the
 * colour to the point light and the lamp, either of which may be absent.
 */
#include "driving/roadgraph/TrafficLight.h"

#include "driving/roadgraph/Intersection.h"
#include "engine/scene/render/Light.h"
#include "engine/scene/render/MeshRenderer.h"

namespace TrafficSimulation {
namespace {
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr float kLampGlow = 3.0f;
}  // namespace

void TrafficLight::Fields(engine::FieldList& field) {
    field("_pointLight", _pointLight);
    field("_intersection", _intersection);
    field("_groupId", _groupId);
    field("_lamp", _lamp);
}

bool TrafficLight::ShowsRed() const {
    // Without an intersection the answer is false, so an unconnected head shows green.
    return _intersection && _intersection->currentRedLightsGroup == _groupId;
}

void TrafficLight::Show() {
    const engine::Color colour = ShowsRed() ? kRed : kGreen;
    if (_pointLight) _pointLight->Colour = colour;
    // Red becomes an emission of (3, 0, 0).
    if (_lamp) _lamp->SetEmissionOverride(glm::vec3(colour.r, colour.g, colour.b) * kLampGlow);
}

}  // namespace TrafficSimulation
