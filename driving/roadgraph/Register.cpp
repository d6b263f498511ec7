/*
 * Ties each road-graph component class to the string that scenes name it by, so a changed string
 * no longer matches scenes that hold the old one.
 */
#include "driving/roadgraph/Register.h"

#include "driving/roadgraph/Intersection.h"
#include "driving/roadgraph/Segment.h"
#include "driving/roadgraph/TrafficAI.h"
#include "driving/roadgraph/TrafficCarController.h"
#include "driving/roadgraph/TrafficLight.h"
#include "driving/roadgraph/TrafficSystem.h"
#include "engine/core/TypeRegistry.h"

namespace TrafficSimulation {

void RegisterRoadGraphTypes() {
    using engine::TypeRegistry;
    // The prefix matters here: the city traffic has a TrafficSystem class of its own outside this
    // namespace, and the full string keeps the two apart.
    TypeRegistry::RegisterComponent<TrafficSystem>("TrafficSimulation.TrafficSystem");
    TypeRegistry::RegisterComponent<Segment>("TrafficSimulation.Segment");
    TypeRegistry::RegisterComponent<Waypoint>("TrafficSimulation.Waypoint");
    TypeRegistry::RegisterComponent<Intersection>("TrafficSimulation.Intersection");
    TypeRegistry::RegisterComponent<TrafficAI>("TrafficSimulation.TrafficAI");
    TypeRegistry::RegisterComponent<TrafficCarController>("TrafficSimulation.TrafficCarController");
    TypeRegistry::RegisterComponent<TrafficLight>("TrafficSimulation.TrafficLight");
}

}  // namespace TrafficSimulation
