// Pictures of the cars for looking at, rendered offscreen:
//   car_pictures OUT [sheet|carN]...
// sheet: every car of the catalogue from the front and the rear three
// quarters, on one contact sheet; carN: four near views of car N.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/CarStage.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "vehicle/catalogue/CarStorageNew.h"

namespace {

constexpr int kTileWidth = 480, kTileHeight = 300;

// Copies a picture into the sheet at a tile's place.
void Paste(engine::Image& sheet, const engine::Image& tile, int column, int row) {
    for (int y = 0; y < tile.height; ++y)
        for (int x = 0; x < tile.width; ++x)
            sheet.Set(column * tile.width + x, row * tile.height + y, tile.At(x, y));
}

bool ContactSheet(const std::filesystem::path& out) {
    bench::CarStage stage(kTileWidth, kTileHeight);
    std::vector<int> ids;
    for (const auto& car : CarDataNew::CarStorageNew::Instance().CarList())
        ids.push_back(car.Id);
    const int columns = 4, rows = int(ids.size() + 1) / 2;
    engine::Image sheet(kTileWidth * columns, kTileHeight * rows);
    for (size_t i = 0; i < ids.size(); ++i) {
        if (!stage.Spawn(ids[i])) return false;
        const int row = int(i) / 2, column = int(i % 2) * 2;
        Paste(sheet, stage.Shoot({3.5f, 1.35f, 4.3f}, {0.0f, 0.6f, 0.35f}), column, row);
        Paste(sheet, stage.Shoot({-3.4f, 1.6f, -4.5f}, {0.0f, 0.6f, -0.35f}), column + 1, row);
    }
    return engine::SavePng(sheet, (out / "cars-contact-sheet.png").string());
}

// Four views of one car, near: front, rear, side and above.
bool CloseUp(const std::filesystem::path& out, int id) {
    bench::CarStage stage(kTileWidth * 2, kTileHeight * 2);
    if (!stage.Spawn(id)) return false;
    engine::Image sheet(kTileWidth * 4, kTileHeight * 4);
    Paste(sheet, stage.Shoot({3.2f, 1.3f, 4.2f}, {0.0f, 0.6f, 0.4f}), 0, 0);
    Paste(sheet, stage.Shoot({-3.0f, 1.5f, -4.4f}, {0.0f, 0.6f, -0.4f}), 1, 0);
    Paste(sheet, stage.Shoot({6.5f, 1.0f, 0.0f}, {0.0f, 0.7f, 0.0f}), 0, 1);
    Paste(sheet, stage.Shoot({0.0f, 1.2f, 6.0f}, {0.0f, 0.7f, 0.0f}), 1, 1);
    return engine::SavePng(sheet, (out / ("car-" + std::to_string(id) + ".png")).string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: car_pictures OUT [sheet|carN]...\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    bench::CarStage::SetUpGame();
    bool ok = true;
    for (int i = 2; i < argc || i == 2; ++i) {
        const std::string what = i < argc ? argv[i] : "sheet";
        if (what == "sheet")
            ok = ContactSheet(out) && ok;
        else if (what.rfind("car", 0) == 0)
            ok = CloseUp(out, std::stoi(what.substr(3))) && ok;
        if (argc == 2) break;
    }
    return ok ? 0 : 1;
}
