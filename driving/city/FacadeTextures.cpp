/*
 * Paints the city's textures in code, pixel by pixel, with no source pictures. PaintTexture maps a
 * name to one painter, which fills a Canvas with flat rectangles, gradients and noise and returns
 * its image. Later strokes cover earlier ones, so the order of calls within a painter is part of
 * the picture. Variation comes from Hash01 with fixed inputs and not from a running random
 * generator, so painters can be called in any order.
 */
#include "driving/city/FacadeTextures.h"

#include <algorithm>
#include <cmath>

#include "driving/city/Geometry.h"

namespace city {
namespace {

using Px = glm::u8vec4;
constexpr int kSize = 256;
// Facades are 256 by 256, which is 4 by 4 cells; shop fronts are 256 by 64, one row of 4 bays. The
// loops to 4 and the pixel offsets inside a cell rely on these sizes.
constexpr int kCell = 64;

// Takes 0xRRGGBB and makes it opaque: 0xaab4bd becomes 170, 180, 189, 255.
Px Hex(unsigned hex) {
    return Px((hex >> 16) & 255, (hex >> 8) & 255, hex & 255, 255);
}
// Clamps before the cast because a float beyond 255 does not convert to a byte in a defined way:
// 240 * 1.2 = 288 becomes 255. Alpha is set to opaque whatever it was.
Px Scale(Px c, float f) {
    return Px(uint8_t(std::clamp(c.r * f, 0.0f, 255.0f)),
              uint8_t(std::clamp(c.g * f, 0.0f, 255.0f)),
              uint8_t(std::clamp(c.b * f, 0.0f, 255.0f)), 255);
}
Px Lerp(Px a, Px b, float t) {
    return Px(glm::mix(glm::vec4(a), glm::vec4(b), std::clamp(t, 0.0f, 1.0f)));
}

// Row 0 is the top of the picture. Rectangles include x0 and y0 but not x1 and y1, so two that
// share an edge value meet without overlap.
struct Canvas {
    engine::Image image;
    explicit Canvas(int w, int h) : image(w, h) {}
    // Clipping to the image lets callers run past its edges; a rectangle with x1 at or below x0
    // paints nothing.
    void Rect(int x0, int y0, int x1, int y1, Px c) {
        for (int y = std::max(0, y0); y < std::min(image.height, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(image.width, x1); ++x)
                image.Set(x, y, c);
    }
    void Gradient(int x0, int y0, int x1, int y1, Px top, Px bottom) {
        for (int y = std::max(0, y0); y < std::min(image.height, y1); ++y) {
            // Dividing by the height less one lets the last row reach the bottom colour: from 16
            // to 64, row 63 gives 47 / 47 = 1. The inner max avoids a division by zero for a
            // single row. Measuring from the unclipped y0 keeps the slope when the top is cut off.
            Px c = Lerp(top, bottom, float(y - y0) / float(std::max(1, y1 - y0 - 1)));
            for (int x = std::max(0, x0); x < std::min(image.width, x1); ++x)
                image.Set(x, y, c);
        }
    }
    // Multiplies what is already painted, so only earlier strokes are roughened. An amount of 0.05
    // scales the colours by about 0.975 to 1.025.
    void Noise(float amount, uint32_t salt) {
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                float n = 1.0f + amount * (Hash01(float(x) / 16.0f, float(y) / 16.0f, salt) - 0.5f);
                image.Set(x, y, Scale(image.At(x, y), n));
            }
    }
};

// Grey only, since the colour comes from the vertices. Each pixel mixes smooth patches at three
// scales with fine noise of its own.
engine::Image Grain() {
    Canvas c(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            float fine = Hash01(float(x) / 16.0f, float(y) / 16.0f, 1);
            // Tiling value noise: corners wrap round the picture.
            float coarse = 0;
            for (int octave = 0; octave < 3; ++octave) {
                // The octaves have 8, 16 and 32 lattice cells across the picture, so patches of
                // 32, 16 and 8 pixels.
                int period = 8 << octave;
                float fx = float(x) / float(kSize) * float(period);
                float fy = float(y) / float(kSize) * float(period);
                int ix = int(fx), iy = int(fy);
                float tx = fx - float(ix), ty = fy - float(iy);
                // The remainder makes the last cell blend into the first: in the first octave,
                // column 7 takes its right corner from 8 % 8 = 0, so repeats show no seam. The 100
                // * octave shift keeps the octaves from sharing lattice values, as no period
                // exceeds 32.
                auto h = [&](int a, int b) {
                    return Hash01(float((a % period) + 100 * octave) / 16.0f,
                                  float(b % period) / 16.0f, 9);
                };
                float v = glm::mix(glm::mix(h(ix, iy), h(ix + 1, iy), tx),
                                   glm::mix(h(ix, iy + 1), h(ix + 1, iy + 1), tx), ty);
                // The weights are 1, 0.5 and 0.25; their sum of 1.75 is divided out below.
                coarse += v / float(1 << octave);
            }
            // Stays between about 0.80 and 0.98, so the grain only darkens slightly. A speck takes
            // off another 0.18, down to about 0.70.
            float value = 0.80f + 0.10f * coarse / 1.75f + 0.08f * fine;
            if (fine > 0.985f) value -= 0.18f;  // specks
            uint8_t g = uint8_t(std::clamp(value, 0.0f, 1.0f) * 255.0f);
            c.image.Set(x, y, Px(g, g, g, 255));
        }
    return c.image;
}

engine::Image TowerGlass() {
    Canvas c(kSize, kSize);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            int x0 = col * kCell, y0 = row * kCell;
            // One hash per pane sets both its tint and whether it has a light upper panel, so the
            // same panes look alike on each run.
            float h = Hash01(float(col), float(row), 3);
            c.Rect(x0, y0, x0 + kCell, y0 + 11, Hex(0xaab4bd));  // floor slab
            c.Rect(x0, y0 + 11, x0 + kCell, y0 + 13, Hex(0x7f8a94));
            Px top = Lerp(Hex(0xa9c8e0), Hex(0x86a7c4), h),
               bottom = Lerp(Hex(0x4c6b88), Hex(0x3b566f), h);
            c.Gradient(x0, y0 + 13, x0 + kCell, y0 + kCell, top, bottom);
            // Painted over the glass but before the mullions, which must stay in front of it.
            if (h > 0.72f)
                c.Gradient(x0 + 2, y0 + 13, x0 + kCell - 2, y0 + 34, Hex(0xd8d2c2), Hex(0xbfb8a8));
            // Only the left edge is drawn; the next cell's mullion closes the right one, and at
            // the picture's edge the repeat does.
            c.Rect(x0, y0 + 11, x0 + 3, y0 + kCell, Hex(0xc9d1d8));  // mullion
            c.Rect(x0 + 31, y0 + 13, x0 + 33, y0 + kCell, Hex(0x8e9aa5));
        }
    c.Noise(0.05f, 4);
    return c.image;
}

engine::Image OldTown() {
    Canvas c(kSize, kSize);
    c.Rect(0, 0, kSize, kSize, Hex(0xf1ece1));
    // Applied before the windows, so the wall is rough while frames and glass stay smooth.
    c.Noise(0.07f, 5);
    const Px shutters[] = {Hex(0x5a8066), Hex(0x7a5640), Hex(0x5e6f8a), Hex(0x8a8f6a)};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            int x0 = col * kCell, y0 = row * kCell;
            float h = Hash01(float(col) + 7, float(row), 6);
            c.Rect(x0, y0 + kCell - 3, x0 + kCell, y0 + kCell, Hex(0xdcd2c0));  // string course
            c.Rect(x0 + 19, y0 + 10, x0 + 45, y0 + 52, Hex(0xf8f6f0));          // frame
            // The glass is set 2 pixels inside the frame on each side, which leaves the frame
            // showing as a border. The bars then have to come after the glass.
            c.Gradient(x0 + 21, y0 + 12, x0 + 43, y0 + 50, Hex(0x5d6b78), Hex(0x2b333c));
            c.Rect(x0 + 31, y0 + 12, x0 + 33, y0 + 50, Hex(0xf0eee8));  // glazing bars
            c.Rect(x0 + 21, y0 + 28, x0 + 43, y0 + 30, Hex(0xf0eee8));
            c.Rect(x0 + 17, y0 + 52, x0 + 47, y0 + 56, Hex(0xd8cbb4));  // sill
            // The same hash chooses the colour: 0.50 gives 20 % 4 = 0 and 0.53 gives 21 % 4 = 1.
            // Cells at 0.35 or below have bare windows.
            if (h > 0.35f) {
                Px s = shutters[int(h * 40) % 4];
                c.Rect(x0 + 10, y0 + 10, x0 + 18, y0 + 52, s);
                c.Rect(x0 + 46, y0 + 10, x0 + 54, y0 + 52, s);
                for (int k = 14; k < 52; k += 5) {
                    c.Rect(x0 + 10, y0 + k, x0 + 18, y0 + k + 1, Scale(s, 0.8f));
                    c.Rect(x0 + 46, y0 + k, x0 + 54, y0 + k + 1, Scale(s, 0.8f));
                }
            }
            // This threshold lies above the one for shutters, so a window with flowers has
            // shutters too. The box covers the top row of the sill.
            if (h > 0.8f) c.Rect(x0 + 20, y0 + 47, x0 + 44, y0 + 53, Hex(0xb8483c));  // flowers
        }
    return c.image;
}

engine::Image Corrugated() {
    Canvas c(kSize, kSize);
    for (int x = 0; x < kSize; ++x) {
        // One wave takes 6 pixels; the result runs from 0 in the grooves to 1 on the ridges.
        float wave = 0.5f + 0.5f * std::sin(float(x) * 3.14159f / 3.0f);
        Px col = Lerp(Hex(0xb5b5b3), Hex(0xe2e2de), wave);
        c.Rect(x, 0, x + 1, kSize, col);
    }
    for (int row = 0; row < 4; ++row) {
        int y0 = row * kCell;
        c.Rect(0, y0, kSize, y0 + 3, Hex(0x9a9a98));
        // Windows fill alternate cells like a chessboard, 8 of the 16.
        for (int col = 0; col < 4; ++col)
            if ((col + row) % 2 == 0) {
                int x0 = col * kCell;
                c.Rect(x0 + 8, y0 + 10, x0 + 56, y0 + 24, Hex(0xd6d6d2));
                c.Gradient(x0 + 10, y0 + 12, x0 + 54, y0 + 22, Hex(0x6d8797), Hex(0x3a4a56));
                // Gives bars at 10, 21, 32 and 43; the first covers the left edge of the glass.
                for (int k = 10; k < 54; k += 11)
                    c.Rect(x0 + k, y0 + 12, x0 + k + 1, y0 + 22, Hex(0xd6d6d2));
            }
    }
    // The noise comes before the rust, so the streaks stay smooth. They reach about 40 to 100
    // pixels down and may run over windows.
    c.Noise(0.08f, 7);
    // Streaks of rust from the roof line down.
    for (int x = 0; x < kSize; x += 9)
        if (Hash01(float(x), 2, 8) > 0.7f)
            c.Gradient(x, 0, x + 2, 40 + int(Hash01(float(x), 3, 8) * 60), Hex(0x9a6a4a),
                       Hex(0xc4bdb2));
    return c.image;
}

engine::Image Siding() {
    Canvas c(kSize, kSize);
    // Each board is 6 pixels high: a dark joint, a bright edge below it, then four plain rows.
    for (int y = 0; y < kSize; ++y)
        c.Rect(0, y, kSize, y + 1,
               y % 6 == 0   ? Hex(0xcfccc4)
               : y % 6 == 1 ? Hex(0xfbfaf6)
                            : Hex(0xeeebe4));
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float h = Hash01(float(col) + 3, float(row) + 1, 10);
            // About a quarter of the cells stay plain siding, so the windows do not form a full
            // grid.
            if (h < 0.25f) continue;
            int x0 = col * kCell, y0 = row * kCell;
            c.Rect(x0 + 14, y0 + 12, x0 + 50, y0 + 50, Hex(0xffffff));
            c.Gradient(x0 + 17, y0 + 15, x0 + 47, y0 + 47, Hex(0x6a7c8c), Hex(0x2f3a44));
            c.Rect(x0 + 31, y0 + 15, x0 + 33, y0 + 47, Hex(0xffffff));
            c.Rect(x0 + 17, y0 + 30, x0 + 47, y0 + 32, Hex(0xffffff));
            // The dark strips on both sides stop 1 pixel short of the white frame, so a line of
            // siding shows between.
            c.Rect(x0 + 7, y0 + 12, x0 + 13, y0 + 50, Hex(0x3b4650));
            c.Rect(x0 + 51, y0 + 12, x0 + 57, y0 + 50, Hex(0x3b4650));
        }
    return c.image;
}

engine::Image Concrete() {
    Canvas c(kSize, kSize);
    c.Rect(0, 0, kSize, kSize, Hex(0xd2cfc8));
    c.Noise(0.10f, 11);
    for (int row = 0; row < 4; ++row) {
        int y0 = row * kCell;
        c.Rect(0, y0, kSize, y0 + 2, Hex(0x9d9a94));
        // The light band is 2 pixels taller than the glass above and below, which leaves a rim
        // round the window strip.
        c.Rect(0, y0 + 22, kSize, y0 + 38, Hex(0xe4e2dc));
        c.Gradient(0, y0 + 24, kSize, y0 + 36, Hex(0x7a93a3), Hex(0x3c4b56));
        for (int x = 0; x < kSize; x += 16)
            c.Rect(x, y0 + 24, x + 2, y0 + 36, Hex(0xcfd2d0));
        // Runs after the windows, so at each multiple of 64 the joint replaces the lighter window
        // bar drawn just before.
        for (int x = 0; x < kSize; x += 64)
            c.Rect(x, y0, x + 2, y0 + kCell, Hex(0xa9a6a0));
    }
    return c.image;
}

// Paints the board over one bay, with h as the height of the band from the top of the picture. The
// letters are centred in it: with h = 16 they fill rows 5 to 10.
void SignBand(Canvas& c, int x0, int h, Px board) {
    c.Rect(x0 + 4, 3, x0 + kCell - 4, h - 3, board);
    // Letters: light blocks of a few widths.
    int x = x0 + 10;
    for (int k = 0; k < 5 && x < x0 + kCell - 12; ++k) {
        // Widths are about 3 to 7 pixels. Hashing x0 + k gives each bay its own pattern, and five
        // letters of 7 with gaps of 2 end at x0 + 53, inside the board's edge at x0 + 60.
        int w = 3 + int(Hash01(float(x0 + k), 1, 12) * 5);
        c.Rect(x, h / 2 - 3, x + w, h / 2 + 3, Hex(0xf6f3ea));
        x += w + 2;
    }
}

engine::Image ShopTowers() {
    Canvas c(kSize, kCell);
    const Px boards[] = {Hex(0xb8322e), Hex(0x1f7a78), Hex(0xd9822b), Hex(0x5b3f8c)};
    c.Rect(0, 0, kSize, 16, Hex(0x2d3136));
    for (int col = 0; col < 4; ++col) {
        int x0 = col * kCell;
        SignBand(c, x0, 16, boards[col]);
        c.Gradient(x0, 16, x0 + kCell, kCell, Hex(0x9fbccf), Hex(0x47606f));
        c.Rect(x0, 16, x0 + 3, kCell, Hex(0x26292d));
        c.Rect(x0, 16, x0 + kCell, 18, Hex(0x26292d));
        // The second and fourth bays get a door that reaches the bottom edge, where the shop meets
        // the ground.
        if (col % 2 == 1) {
            c.Rect(x0 + 22, 26, x0 + 42, kCell, Hex(0x26292d));
            c.Gradient(x0 + 24, 28, x0 + 40, kCell, Hex(0x7e9aad), Hex(0x2f3f4a));
        }
        // Goods in the window.
        for (int k = 0; k < 3; ++k)
            c.Rect(x0 + 8 + k * 16, 48, x0 + 16 + k * 16, kCell - 2,
                   Lerp(boards[(col + k) % 4], Hex(0xffffff), 0.3f));
    }
    return c.image;
}

engine::Image ShopOldTown() {
    Canvas c(kSize, kCell);
    const Px fronts[] = {Hex(0x2f5d50), Hex(0x7a2e2e), Hex(0x2e4a7a), Hex(0xc9a24a)};
    c.Rect(0, 0, kSize, kCell, Hex(0xe9e1d0));
    for (int col = 0; col < 4; ++col) {
        int x0 = col * kCell;
        // Picks colours 1, 0, 3, 2 for the four bays, so each is used once and not in the order of
        // the list.
        Px f = fronts[(col * 3 + 1) % 4];
        // Striped awning.
        for (int x = x0 + 2; x < x0 + kCell - 2; ++x)
            c.Rect(x, 2, x + 1, 14, ((x - x0) / 6) % 2 ? Hex(0xf4efe4) : f);
        c.Rect(x0 + 4, 14, x0 + kCell - 4, kCell, f);
        // In bays with a door the window stops at 40, leaving 4 pixels of front before the door at
        // 44; other bays have glass up to 56.
        c.Gradient(x0 + 8, 18, x0 + (col % 2 ? 40 : 56), kCell - 6, Hex(0x6e8090), Hex(0x2a323a));
        if (col % 2) {
            c.Rect(x0 + 44, 20, x0 + 58, kCell, Scale(f, 0.7f));
            c.Rect(x0 + 55, 40, x0 + 56, 44, Hex(0xd8c27a));
        }
        c.Rect(x0 + 8, kCell - 6, x0 + kCell - 8, kCell - 3, Scale(f, 0.8f));
    }
    return c.image;
}

engine::Image ShopHarbour() {
    Canvas c(kSize, kCell);
    c.Rect(0, 0, kSize, kCell, Hex(0xbdbdb8));
    for (int col = 0; col < 4; ++col) {
        int x0 = col * kCell;
        // Base of the shutter; the thin lines every 4 pixels turn it into slats, and the yellow
        // blocks at its foot must come after them to stay whole.
        c.Rect(x0 + 6, 8, x0 + kCell - 6, kCell, Hex(0x8f9498));
        for (int y = 10; y < kCell; y += 4)
            c.Rect(x0 + 6, y, x0 + kCell - 6, y + 1, Hex(0x767b80));
        for (int x = x0 + 6; x < x0 + kCell - 6; x += 8)
            c.Rect(x, kCell - 5, x + 4, kCell, Hex(0xe3b12a));
        c.Rect(x0 + 6, 6, x0 + kCell - 6, 8, Hex(0x4a4e52));
    }
    // Coming last, the noise roughens the shutters and markings along with the wall.
    c.Noise(0.06f, 13);
    return c.image;
}

engine::Image ShopSuburb() {
    Canvas c(kSize, kCell);
    for (int y = 0; y < kCell; ++y)
        c.Rect(0, y, kSize, y + 1, y % 6 == 0 ? Hex(0xcfccc4) : Hex(0xf1eee8));
    // A front door, two windows, a garage door.
    c.Rect(20, 14, 44, kCell, Hex(0xffffff));
    c.Rect(23, 17, 41, kCell, Hex(0x8a3a32));
    c.Rect(37, 40, 39, 43, Hex(0xd8c27a));
    // Unlike the other shop fronts the bays differ in kind: the door is in bay 0, windows in 1 and
    // 2, the garage in 3.
    for (int col : {1, 2}) {
        int x0 = col * kCell;
        c.Rect(x0 + 12, 14, x0 + 52, 48, Hex(0xffffff));
        c.Gradient(x0 + 15, 17, x0 + 49, 45, Hex(0x6a7c8c), Hex(0x2f3a44));
        c.Rect(x0 + 31, 17, x0 + 33, 45, Hex(0xffffff));
    }
    c.Rect(3 * kCell + 4, 12, 4 * kCell - 4, kCell, Hex(0xf4f4f0));
    for (int y = 20; y < kCell; y += 9)
        c.Rect(3 * kCell + 4, y, 4 * kCell - 4, y + 1, Hex(0xc9c9c4));
    return c.image;
}

engine::Image ShopIndustrial() {
    Canvas c(kSize, kCell);
    c.Rect(0, 0, kSize, kCell, Hex(0xcfccc5));
    for (int col = 0; col < 4; ++col) {
        int x0 = col * kCell;
        c.Rect(x0 + 8, 10, x0 + kCell - 8, kCell, Hex(0x9aa1a6));
        for (int y = 14; y < kCell; y += 8)
            c.Rect(x0 + 8, y, x0 + kCell - 8, y + 2, Hex(0x848b90));
        // The dark posts stand just outside the door, which spans 8 to 56 in the bay, so they hide
        // none of its slats.
        c.Rect(x0 + 4, 10, x0 + 8, kCell, Hex(0x222222));
        c.Rect(x0 + kCell - 8, 10, x0 + kCell - 4, kCell, Hex(0x222222));
        for (int x = x0 + 8; x < x0 + kCell - 8; x += 10)
            c.Rect(x, 6, x + 5, 10, Hex(0xe3b12a));
    }
    c.Noise(0.07f, 17);
    return c.image;
}

}  // namespace

// Each name needs a branch in PaintTexture, and the texture paths in the material table use the
// same names after "City/". Add or rename in all three together.
std::vector<std::string> TextureNames() {
    return {"grain",         "facade_towers",     "facade_oldtown", "facade_harbour",
            "facade_suburb", "facade_industrial", "shop_towers",    "shop_oldtown",
            "shop_harbour",  "shop_suburb",       "shop_industrial"};
}

engine::Image PaintTexture(const std::string& name) {
    if (name == "grain") return Grain();
    if (name == "facade_towers") return TowerGlass();
    if (name == "facade_oldtown") return OldTown();
    if (name == "facade_harbour") return Corrugated();
    if (name == "facade_suburb") return Siding();
    if (name == "facade_industrial") return Concrete();
    if (name == "shop_towers") return ShopTowers();
    if (name == "shop_oldtown") return ShopOldTown();
    if (name == "shop_harbour") return ShopHarbour();
    if (name == "shop_suburb") return ShopSuburb();
    if (name == "shop_industrial") return ShopIndustrial();
    // An unknown name gives a default-constructed image and no error, so a caller has to check for
    // it.
    return {};
}

}  // namespace city
