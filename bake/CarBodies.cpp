// The car bodies: each content/CarShapes/<Name>.json (but Wheels.json) is
// lofted into Cars/<Name>/Body, Glass, BumperFront, BumperRear and one mesh
// for each lamp, mirror and add-on, all in the car's own space.

#include <filesystem>

#include "bake/BakeProduct.h"
#include "bake/CarLoft.h"
#include "engine/core/Log.h"
#include "engine/scene/render/MeshLibrary.h"

namespace {

namespace fs = std::filesystem;

bool MakeBodies(const bake::BakeContext& context) {
    bool ok = true;
    int made = 0;
    for (const auto& entry : fs::directory_iterator(context.content / "CarShapes")) {
        if (entry.path().extension() != ".json" || entry.path().stem() == "Wheels") continue;
        auto shape = bake::ReadCarShape(entry.path());
        if (!shape) {
            ok = false;
            continue;
        }
        const bake::CarBodyMeshes meshes = bake::LoftCarBody(*shape);
        const fs::path folder = context.out / "Cars" / shape->name;
        fs::create_directories(folder);
        auto write = [&](const std::string& name, const engine::MeshData& data) {
            ok = engine::MeshLibrary::Write(folder / (name + ".mesh"), data) && ok;
        };
        write("Body", meshes.body);
        write("Glass", meshes.glass);
        write("BumperFront", meshes.bumperFront);
        write("BumperRear", meshes.bumperRear);
        for (const auto& [name, data] : meshes.parts)
            write(name, data);
        ++made;
    }
    engine::Log("[bake] {} car bodies", made);
    return ok && made > 0;
}

const bake::Registrar kRegistrar("cars", MakeBodies);

}  // namespace
