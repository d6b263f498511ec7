/*
 * Loads meshes by path, from generated shapes or from files, and writes and reads the binary file
 * format. Lookups try gCache first and then reach LoadData, which tries the built-in names before
 * the disk; Load alone adds to the cache. Write and Read must keep the same array order, since the
 * file holds no offsets or tags.
 */
#include "engine/scene/render/MeshLibrary.h"

#include <cstring>
#include <fstream>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/render/MeshShapes.h"

namespace engine {
namespace {

// File layout: magic, version, counts, then each array as it sits in memory.
constexpr char kMagic[4] = {'S', 'K', 'M', 'S'};
constexpr uint32_t kVersion = 1;
// Read checks both counts against this before it resizes an array, so a bad header cannot ask for
// unbounded memory: 2^24 normals of 12 bytes are 192 MiB.
constexpr uint32_t kMaxCount = 1u << 24;  // vertices or indices; anything above is corrupt

// Written and read as raw bytes: six 4-byte fields, 24 bytes in all. Their order and sizes are
// part of the file format, so a change here needs a new kVersion.
struct Header {
    char magic[4];
    uint32_t version;
    uint32_t vertices;
    uint32_t indices;
    uint32_t hasUvs;
    uint32_t hasColours;
};

// std::less<> lets find take a string_view without building a string. Failed loads are not
// entered, so a later call tries again.
Static<std::map<std::string, MeshPtr, std::less<>>> gCache;

std::optional<MeshData> Builtin(std::string_view name) {
    if (name == "builtin/box") return MakeBox(glm::vec3(1.0f));
    if (name == "builtin/sphere") return MakeSphere(0.5f, 24, 16);
    if (name == "builtin/cylinder") return MakeCylinder(0.5f, 1.0f, 24);
    if (name == "builtin/cone") return MakeCone(0.5f, 1.0f, 24);
    if (name == "builtin/plane") return MakePlane(1.0f, 1.0f, 1);
    return std::nullopt;
}

std::optional<MeshData> LoadData(std::string_view path) {
    if (auto builtin = Builtin(path)) return builtin;
    auto file = Resources::Find(path, ".mesh");
    if (!file) {
        LogError("[MeshLibrary] no mesh at '{}'", path);
        return std::nullopt;
    }
    MeshData data;
    if (!MeshLibrary::Read(*file, data)) return std::nullopt;
    return data;
}

template <class T>
bool ReadArray(std::ifstream& in, std::vector<T>& out, uint32_t count) {
    out.resize(count);
    in.read(reinterpret_cast<char*>(out.data()), std::streamsize(count * sizeof(T)));
    return bool(in);
}

template <class T>
void WriteArray(std::ofstream& out, const std::vector<T>& values) {
    out.write(reinterpret_cast<const char*>(values.data()),
              std::streamsize(values.size() * sizeof(T)));
}

}  // namespace

MeshPtr MeshLibrary::Load(std::string_view path) {
    auto& cache = *gCache;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto data = LoadData(path);
    if (!data) return nullptr;
    auto mesh = std::make_shared<Mesh>(std::move(*data));
    cache.emplace(std::string(path), mesh);
    return mesh;
}

MeshPtr MeshLibrary::LoadForDrawing(std::string_view path) {
    if (auto it = gCache->find(path); it != gCache->end()) return it->second;
    // Release is set up only for a mesh first loaded here; one already in the cache may have users
    // that read its arrays, so it is returned as it is.
    MeshPtr mesh = Load(path);
    // The callback owns a copy of the path because the view may not outlive this call. It uses
    // LoadData, since Load would hand back this same cached mesh.
    if (mesh)
        mesh->ReleaseAfterUpload(
            [path = std::string(path)] { return LoadData(path).value_or(MeshData{}); });
    return mesh;
}

std::optional<MeshData> MeshLibrary::LoadUnshared(std::string_view path) {
    if (auto it = gCache->find(path); it != gCache->end()) return it->second->Data();
    return LoadData(path);
}

MeshPtr MeshLibrary::LoadCopy(std::string_view path) {
    MeshPtr shared = Load(path);
    if (!shared) return nullptr;
    auto copy = std::make_shared<Mesh>(shared->Data());
    copy->SetDynamic(true);
    return copy;
}

bool MeshLibrary::Write(const std::filesystem::path& file, const MeshData& data) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        LogError("[MeshLibrary] cannot write '{}'", file.string());
        return false;
    }
    Header header{};
    std::memcpy(header.magic, kMagic, 4);
    header.version = kVersion;
    header.vertices = uint32_t(data.positions.size());
    header.indices = uint32_t(data.indices.size());
    header.hasUvs = data.uvs.size() == data.positions.size();
    header.hasColours = data.colours.size() == data.positions.size();
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    WriteArray(out, data.positions);
    // Normals have no flag in the header, so the file needs one per vertex: with 4 positions and 1
    // normal, three (0, 1, 0) are added, and surplus ones are cut.
    std::vector<glm::vec3> normals = data.normals;
    normals.resize(data.positions.size(), glm::vec3(0, 1, 0));
    WriteArray(out, normals);
    if (header.hasUvs) WriteArray(out, data.uvs);
    if (header.hasColours) WriteArray(out, data.colours);
    WriteArray(out, data.indices);
    return bool(out);
}

bool MeshLibrary::Read(const std::filesystem::path& file, MeshData& data) {
    std::ifstream in(file, std::ios::binary);
    Header header{};
    in.read(reinterpret_cast<char*>(&header), sizeof header);
    if (!in || std::memcmp(header.magic, kMagic, 4) != 0 || header.version != kVersion ||
        header.vertices > kMaxCount || header.indices > kMaxCount || header.indices % 3 != 0) {
        LogError("[MeshLibrary] '{}' is not a mesh file of this version", file.string());
        return false;
    }
    bool ok = ReadArray(in, data.positions, header.vertices) &&
              ReadArray(in, data.normals, header.vertices) &&
              (!header.hasUvs || ReadArray(in, data.uvs, header.vertices)) &&
              (!header.hasColours || ReadArray(in, data.colours, header.vertices)) &&
              ReadArray(in, data.indices, header.indices);
    // Every index must name a vertex: with 4 vertices, 3 passes and 4 fails. After a failure data
    // may be partly filled, and LoadData drops it.
    if (ok)
        for (uint32_t index : data.indices)
            if (index >= header.vertices) ok = false;
    if (!ok) LogError("[MeshLibrary] '{}' is cut short or corrupt", file.string());
    return ok;
}

}  // namespace engine
