/*
 * Holds the colour set for each district style and picks tree greens. PaletteOf hands out
 * references to tables built on its first call and kept until the program ends, so callers may
 * hold on to the result. TreeGreen works from a position instead of the city's random generator,
 * so asking for a colour does not shift later random draws.
 */
#include "driving/city/Palette.h"

namespace city {

const DistrictPalette& PaletteOf(Style style) {
    // The values follow the field order of DistrictPalette: paving, ground, roof, three pitched
    // roofs, six walls, trim. Moving a field there means reordering every table here.
    static const DistrictPalette towers = {
        Rgb(0xbcb9b2),
        Rgb(0xa9a69e),
        Rgb(0x6c6f74),
        {Rgb(0x5d6670), Rgb(0x6b6f76), Rgb(0x55595f)},
        {Rgb(0xd9e2ea), Rgb(0xa9bfd2), Rgb(0xe6e2da), Rgb(0x9fb3c2), Rgb(0xd2bfa6), Rgb(0xcfd8cf)},
        Rgb(0xd8d6d0)};
    static const DistrictPalette oldtown = {
        Rgb(0xb09a80),
        Rgb(0x9f8e76),
        Rgb(0x8a7a6a),
        {Rgb(0xa8553a), Rgb(0x9a4c35), Rgb(0x7f5a4a)},
        {Rgb(0xe8d2a8), Rgb(0xe3b89a), Rgb(0xd9c7b2), Rgb(0xeec98a), Rgb(0xc9d3c1), Rgb(0xe6a88a)},
        Rgb(0xefe6d6)};
    static const DistrictPalette harbour = {
        Rgb(0xa3a19b),
        Rgb(0x8f8c84),
        Rgb(0x7a7d80),
        {Rgb(0x6d7780), Rgb(0x7e6a5c), Rgb(0x5f6e66)},
        {Rgb(0x8fa3b0), Rgb(0xb45a3c), Rgb(0x6f8a78), Rgb(0xc7b08a), Rgb(0x9aa0a6), Rgb(0x5f7f9a)},
        Rgb(0xc9c6bf)};
    static const DistrictPalette park = {
        Rgb(0xc7b792),
        colours::kGrass,
        Rgb(0x7d7a73),
        {Rgb(0x6a4c3c), Rgb(0x4f5a52), Rgb(0x7a4a38)},
        {Rgb(0xf2efe6), Rgb(0xe9dcc4), Rgb(0xdfe7ea), Rgb(0xf0e2c8), Rgb(0xd7e0d0), Rgb(0xeadfd0)},
        Rgb(0xf4f1ea)};
    static const DistrictPalette suburb = {
        Rgb(0xc2beb3),
        Rgb(0x789a55),
        Rgb(0x7d7a73),
        {Rgb(0x5b5f66), Rgb(0x8c4a3a), Rgb(0x6e5444)},
        {Rgb(0xf2efe6), Rgb(0xd9b59a), Rgb(0xc9d6dc), Rgb(0xefe0b8), Rgb(0xb9c7a9), Rgb(0xd08a6a)},
        Rgb(0xf4f1ea)};
    static const DistrictPalette industrial = {
        Rgb(0xa19f98),
        Rgb(0x948f82),
        Rgb(0x6f7276),
        {Rgb(0x6a6e72), Rgb(0x707a70), Rgb(0x7a6a5e)},
        {Rgb(0xb7b3aa), Rgb(0x9aa4a8), Rgb(0xc2b59b), Rgb(0x8f9a8a), Rgb(0xa9a095), Rgb(0xc9c2b0)},
        Rgb(0xcfcac0)};
    switch (style) {
        case Style::Towers:
            return towers;
        case Style::OldTown:
            return oldtown;
        case Style::Harbour:
            return harbour;
        case Style::Park:
            return park;
        case Style::Suburb:
            return suburb;
        case Style::Industrial:
            return industrial;
    }
    // Reached only by a value outside the listed styles, which gets the towers' colours.
    return towers;
}

Colour TreeGreen(glm::vec2 p) {
    static const Colour greens[] = {Rgb(0x5d7f3a), Rgb(0x4f7536), Rgb(0x6b8a3c),
                                    Rgb(0x7a8f3f), Rgb(0x48683a), Rgb(0x8a8f42)};
    // A hash of 0.5 gives entry 3 and 0.99 gives entry 5; the remainder keeps a hash of exactly 1
    // inside the table.
    return greens[int(Hash01(p.x, p.y, 5) * 6) % 6];
}

}  // namespace city
