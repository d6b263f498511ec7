/*
 * Paints the minimap by sampling the finished city once per pixel, so streets, terrain and
 * occupancy must be filled in before. The graph needs at least one street, since its type is read
 * for each pixel.
 */
#include "driving/city/MapImage.h"

#include "driving/city/Palette.h"

namespace city {

engine::Image PaintMap(const CityContext& city, int size) {
    engine::Image image(size, size);
    const glm::vec2 lo = city.plan.boundsMin, hi = city.plan.boundsMax;
    // Samples lie at pixel centres: with bounds 0 to 100 and size 4, the first column reads x =
    // 12.5 and the top row y = 87.5.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Row 0 is the north edge.
            glm::vec2 p(lo.x + (hi.x - lo.x) * (float(x) + 0.5f) / float(size),
                        hi.y - (hi.y - lo.y) * (float(y) + 0.5f) / float(size));
            Colour c;
            int street = 0;
            float d = city.graph.NearestStreet(p, &street);
            const RoadType& type = *city.graph.streets[size_t(street)].type;
            // The first match wins. Roads come before the sea so that bridges stay visible, and
            // are drawn 0.8 wider on each side.
            if (d < type.HalfRoad() + 0.8f) {
                c = type.guardRails         ? Rgb(0xf2c14e)
                    : type.lanesEachWay > 1 ? Rgb(0xf4f1e8)
                                            : Rgb(0xd9d6cc);
            } else if (city.terrain.IsSea(p)) {
                c = Rgb(0x3d6f8e);
            } else if (city.terrain.EdgeDepth(p) > 10.0f) {
                c = Rgb(0x3f5c36);
            } else if (city.ground.LotAt(p)) {
                // Occupied ground close to a street falls through to the plain district colour.
                c = Rgb(0x6b6d70);
            } else if (city.occupancy.Taken(p) && d > type.HalfTotal() + 1.0f) {
                Style style = city.terrain.DistrictAt(p).style;
                c = style == Style::Park ? Rgb(0x55794a) : Rgb(0x3b3e46);
            } else {
                Style style = city.terrain.DistrictAt(p).style;
                c = style == Style::Park || style == Style::Suburb
                        ? Rgb(0x6f8f55)
                        : Shade(PaletteOf(style).ground, 1.05f);
            }
            image.Set(x, y, {c.r, c.g, c.b, 255});
        }
    return image;
}

}  // namespace city
