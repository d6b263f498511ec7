#pragma once
// The city's traffic cars, made from a few numbers each: length, width,
// heights of the sill, belt line and roof, where the glass begins and ends,
// wheel size and places. Each model yields a painted shell (coloured per car
// at run time), its glass, lamps and trim, a plain distant form, and the
// places of its wheels and lamps for the car's template.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace city {

struct TrafficModel {
    std::string name;
    float length = 4.5f, width = 1.8f;
    float sill = 0.35f;  // underside of the body above the ground
    float belt = 0.95f;  // top of the doors
    float roof = 1.45f;
    float hood = 0.9f;   // height of the bonnet at the front
    float tail = 0.95f;  // height of the boot at the back
    // Fractions of the length from the back: rear glass foot, roof from, roof to, windscreen foot.
    float rearGlass = 0.18f, roofFrom = 0.3f, roofTo = 0.62f, screenFoot = 0.74f;
    float wheelRadius = 0.32f;
    float wheelbase = 2.7f;        // metres between the axles
    float mass = 1250.0f;          // kilograms
    float limitSpeed = 30.0f;      // km/h: slow enough to stop inside the rays' reach
    bool openBed = false;          // a pickup: no roof behind the cab
    bool roofSign = false;         // a taxi
    std::vector<unsigned> paints;  // colours a spawned car picks from
};

struct TrafficMeshes {
    engine::MeshData paint;    // white where the body colour goes
    engine::MeshData trim;     // glass, lamps, bumpers, in their own colours
    engine::MeshData distant;  // one cheap coloured shell
};

const std::vector<TrafficModel>& TrafficModels();
TrafficMeshes MakeTrafficMeshes(const TrafficModel& model);
/// A wheel of radius 1 and width 1 about the x axis.
engine::MeshData MakeWheelMesh();

}  // namespace city
