/*
 * Lookup tables from the city's enums to material settings, facade materials and collision names.
 * They are plain arrays and switches without state, and the arrays depend on the order of the
 * enums.
 */
#include "driving/city/CityMaterials.h"

namespace city {

// Rows are found by enum value, so a new Material needs its row at the same place. A missing row
// would not fail to compile: the rows after it would move up and the last would hold null names.
// Count itself has no row and must not be passed.
const MaterialInfo& Info(Material material) {
    static const std::array<MaterialInfo, size_t(Material::Count)> table = {{
        {"ground", "City/grain", 0.05f, 0.0f},
        {"street", "City/grain", 0.18f, 0.0f},
        {"plain", "", 0.25f, 0.0f},
        {"foliage", "", 0.05f, 0.0f},
        {"glass", "City/facade_towers", 0.85f, 0.35f},
        {"facade_oldtown", "City/facade_oldtown", 0.2f, 0.0f},
        {"facade_harbour", "City/facade_harbour", 0.35f, 0.0f},
        {"facade_suburb", "City/facade_suburb", 0.2f, 0.0f},
        {"facade_industrial", "City/facade_industrial", 0.25f, 0.0f},
        {"shop_towers", "City/shop_towers", 0.6f, 0.15f},
        {"shop_oldtown", "City/shop_oldtown", 0.35f, 0.05f},
        {"shop_harbour", "City/shop_harbour", 0.3f, 0.0f},
        {"shop_suburb", "City/shop_suburb", 0.25f, 0.0f},
        {"shop_industrial", "City/shop_industrial", 0.25f, 0.0f},
    }};
    return table[size_t(material)];
}

// Parks borrow the suburb's facade. The return after the switch serves only values outside the
// enum.
Material UpperFacade(Style style) {
    switch (style) {
        case Style::Towers:
            return Material::Glass;
        case Style::OldTown:
            return Material::FacadeOld;
        case Style::Harbour:
            return Material::FacadeHarbour;
        case Style::Industrial:
            return Material::FacadeIndustrial;
        case Style::Park:
        case Style::Suburb:
            return Material::FacadeSuburb;
    }
    return Material::FacadeSuburb;
}

Material ShopFront(Style style) {
    switch (style) {
        case Style::Towers:
            return Material::ShopTowers;
        case Style::OldTown:
            return Material::ShopOld;
        case Style::Harbour:
            return Material::ShopHarbour;
        case Style::Industrial:
            return Material::ShopIndustrial;
        case Style::Park:
        case Style::Suburb:
            return Material::ShopSuburb;
    }
    return Material::ShopSuburb;
}

// The names follow the order of SolidKind, and Count has no entry.
const char* SolidName(SolidKind kind) {
    static const char* names[] = {"carriageway", "walk", "ground", "lot", "solid"};
    return names[int(kind)];
}

// Carriageways and walks keep separate names but share the Road layer. This list must stay in step
// with the enum just as SolidName's does.
const char* SolidLayer(SolidKind kind) {
    static const char* layers[] = {"Road", "Road", "Grass", "Dirt", "Default"};
    return layers[int(kind)];
}

}  // namespace city
