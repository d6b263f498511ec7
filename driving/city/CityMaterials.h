#pragma once
// The few materials the whole city is drawn with. Colour comes from the
// vertices, so one material serves every building of a district; the
// textures (grain, facades, shop fronts) are painted by the bake.

#include <array>

#include "driving/city/CityPlan.h"

namespace city {

enum class Material {
    Ground,     // terrain, grass, lots: grain texture in world metres
    Street,     // asphalt, paving, kerbs, markings
    Plain,      // roofs, trims, props: vertex colour only
    Foliage,    // trees and hedges
    Glass,      // the towers' curtain walls: reflective
    FacadeOld,  // the other facades: upper floors of each building style
    FacadeHarbour,
    FacadeSuburb,
    FacadeIndustrial,
    ShopTowers,  // ground floors
    ShopOld,
    ShopHarbour,
    ShopSuburb,
    ShopIndustrial,
    Count,
};

struct MaterialInfo {
    const char* name;     // also the texture's name under City/, or "" for none
    const char* texture;  // resource path, or ""
    float gloss;
    float reflectivity;
};

const MaterialInfo& Info(Material material);
Material UpperFacade(Style style);
Material ShopFront(Style style);

/// Physics groups of the city's collision meshes.
enum class SolidKind {
    Carriageway,  // what traffic drives on: roads and junctions ("Road")
    Walk,         // sidewalks, kerbs, plazas and quays ("Road")
    Ground,       // terrain and parks ("Grass")
    Lot,          // open lots ("Dirt")
    Solid,        // buildings, walls and props ("Default")
    Count,
};
const char* SolidName(SolidKind kind);
const char* SolidLayer(SolidKind kind);

}  // namespace city
