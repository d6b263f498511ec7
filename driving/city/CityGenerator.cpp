/*
 * Runs the generator's stages in a fixed order over one CityContext, which gives them the plan,
 * terrain, street graph, ground, occupancy grid and random generator and collects their output in
 * the model. The street graph has to succeed first, because the ground is shaped from it.
 */
#include "driving/city/CityGenerator.h"

#include <cmath>
#include <set>

#include "driving/city/Generators.h"
#include "driving/city/MapImage.h"

namespace city {

// Floor keeps blocks the same size on both sides of zero: with 120 m blocks, x = -10 gives -1,
// where a plain cast would give 0 and merge two blocks.
BlockKey CityModel::KeyOf(glm::vec2 p) const {
    return {int(std::floor(p.x / blockSize)), int(std::floor(p.y / blockSize))};
}

bool Generate(const CityPlan& plan, CityModel& model, std::string& error, GenerateStats* stats,
              engine::Image* map) {
    model = CityModel{};
    model.blockSize = plan.blockSize;
    model.boundsMin = plan.boundsMin;
    model.boundsMax = plan.boundsMax;
    Terrain terrain(plan);
    StreetGraph graph;
    if (!graph.Build(plan, terrain, error)) return false;
    ShapedGround ground(plan, terrain, graph);
    Occupancy occupancy(plan.boundsMin, plan.boundsMax, 1.0f);
    CityContext city{plan, terrain, graph, ground, model, occupancy, Rng(plan.seed)};
    MeshStreets(city);
    MeshJunctions(city);
    // A failure here leaves the street and junction meshes in the model, so use the model only
    // after a true result.
    if (!ExportTraffic(city, error)) return false;
    PlaceBuildings(city);
    PlaceStreetProps(city);
    PlaceOpenGround(city);
    MeshGround(city);
    if (map) *map = PaintMap(city, 512);
    if (stats) {
        stats->streets = int(graph.streets.size());
        stats->junctions = int(graph.junctions.size());
        stats->signals = int(model.signals.size());
        stats->lanes = 0;
        for (const Street& street : graph.streets) {
            stats->roadKilometres += street.Length() / 1000.0f;
            stats->lanes += 2;
        }
        for (const auto& [key, mesh] : model.draw)
            stats->drawTriangles += mesh.TriangleCount();
        for (const auto& [key, mesh] : model.detail)
            stats->detailTriangles += mesh.TriangleCount();
        for (const auto& [key, mesh] : model.solids)
            stats->solidTriangles += mesh.TriangleCount();
        // A block has one entry per material in draw, so the set counts it once.
        std::set<BlockKey> blocks;
        for (const auto& [key, mesh] : model.draw)
            blocks.insert(key.first);
        stats->blocks = int(blocks.size());
    }
    return true;
}

}  // namespace city
