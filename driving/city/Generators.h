#pragma once
// The steps that turn a laid-out plan into the city model, in the order the
// generator runs them. They share one context: the plan, the ground, the
// streets, the model being filled and the map of ground already taken.

#include <string>

#include "driving/city/CityModel.h"
#include "driving/city/Geometry.h"
#include "driving/city/Occupancy.h"
#include "driving/city/StreetGraph.h"
#include "driving/city/Terrain.h"

namespace city {

/// The ground as the city leaves it: the terrain cut and filled level with
/// the roads, junctions and lots.
class ShapedGround {
public:
    ShapedGround(const CityPlan& plan, const Terrain& terrain, const StreetGraph& graph);
    float Height(glm::vec2 p) const;
    /// The level of the lot that holds p, if any.
    const Lot* LotAt(glm::vec2 p) const;
    float LotHeight(const Lot& lot) const;

private:
    const CityPlan& plan_;
    const Terrain& terrain_;
    const StreetGraph& graph_;
    std::vector<float> lotHeights_;
};

struct CityContext {
    const CityPlan& plan;
    const Terrain& terrain;
    const StreetGraph& graph;
    const ShapedGround& ground;
    CityModel& model;
    Occupancy& occupancy;
    Rng rng;
};

/// Carriageways, kerbs, sidewalks, markings, crossings, bridges.
void MeshStreets(CityContext& city);
/// Junction surfaces with rounded kerb corners.
void MeshJunctions(CityContext& city);
/// The lane network, signal heads, race routes and the spawn point.
bool ExportTraffic(CityContext& city, std::string& error);
/// Lamps, street trees, signs and the poles of signalled junctions.
void PlaceStreetProps(CityContext& city);
/// Landmarks first, then building masses along every frontage.
void PlaceBuildings(CityContext& city);
/// Parks, lots, ramps, trees in open ground, harbour clutter.
void PlaceOpenGround(CityContext& city);
/// The terrain mesh, the sea, the quays, the far hills and the closing walls.
void MeshGround(CityContext& city);

}  // namespace city
