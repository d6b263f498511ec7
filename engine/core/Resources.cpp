/*
 * Turns JSON under the content roots into cached data assets and live object trees. A template
 * goes through ExpandTemplate, which folds its includes together, and then Build, which expands
 * nested templates, creates objects and components, and reads component fields last so that
 * references can reach objects created later in the batch. Clone joins the same building steps
 * with a node written from live objects. One static state holds the roots, both caches and the
 * error list; loading errors are logged and also kept there until TakeErrors hands them over.
 */
#include "engine/core/Resources.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Statics.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// The maps use std::less<> so that a string_view can be looked up without building a string. Map
// nodes do not move, so a Json pointer from LoadJson survives later loads and dies only when the
// cache is cleared or the state is reset.
struct ResourceState {
    std::vector<std::filesystem::path> roots;
    std::map<std::string, std::unique_ptr<Json>, std::less<>> json;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> assets;
    std::vector<std::string> errors;
};

// A function-local static is constructed on first use, so code running during static
// initialization still finds it ready.
ResourceState& State() {
    static ResourceState state;
    return state;
}

// The comma expression registers the callback during static initialization and only then yields
// true. The callback copies the roots first because the assignment wipes them; caches and errors
// start afresh, but content can still be found.
const bool kRegistered = (OnResetStatics([] {
                              auto roots = State().roots;
                              State() = ResourceState{};
                              State().roots = std::move(roots);
                          }),
                          true);

void Report(std::string message) {
    // Log before the push, which moves the message away.
    LogError("{}", message);
    State().errors.push_back(std::move(message));
}

// Resolves references relative to a scope: one root (a template) or a list of
// roots whose names start each path (a scene).
class ScopeReferences : public ReferenceMap {
public:
    Object* root = nullptr;
    std::vector<Object*> roots;
    std::vector<Handle<Object>>* externals = nullptr;

    // An "external" index picks a handle from the list, and one past its end gives null. A "ref"
    // path starts below root when that is set. Otherwise its first name selects the scene root:
    // "Car/Body/WheelFL" takes the first root named "Car" and calls Find("Body/WheelFL") on it.
    Object* ResolveObject(const Json& j) override {
        if (j.is_object() && j.contains("external") && externals) {
            size_t index = j["external"].get<size_t>();
            return index < externals->size() ? (*externals)[index].Get() : nullptr;
        }
        if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string()) return nullptr;
        std::string path = j["ref"].get<std::string>();
        if (root) return path.empty() ? root : root->Find(path);
        size_t slash = path.find('/');
        std::string first = path.substr(0, slash);
        for (Object* r : roots)
            if (r->name == first)
                return slash == std::string::npos ? r : r->Find(path.substr(slash + 1));
        return nullptr;
    }

    // The inverse of ResolveObject for a single root. With the root at "Lot/Car" and the object at
    // "Lot/Car/Body", 7 characters and the slash are dropped, leaving "Body"; the root itself
    // becomes an empty path, which resolves to the root again. An object outside the tree is
    // stored as a handle and encoded by its index, or as JSON null when there is no externals
    // list.
    Json EncodeObject(const Object* object) override {
        for (const Object* o = object; o; o = o->Parent())
            if (o == root) {
                std::string path = object->Path();
                std::string rootPath = root->Path();
                return Json{{"ref", path.size() > rootPath.size() ? path.substr(rootPath.size() + 1)
                                                                  : std::string()}};
            }
        if (!externals) return nullptr;
        externals->push_back(Handle<Object>(const_cast<Object*>(object)));
        return Json{{"external", externals->size() - 1}};
    }
};

// A component whose fields wait until the objects exist. The scope is a borrowed pointer into
// Builder::scopes.
struct PendingFields {
    Component* component;
    Json fields;
    ScopeReferences* scope;
};

// Used in a fixed order: ExpandNode on the nodes where templates may occur, BuildNode for each
// tree, then ReadAllFields once.
struct Builder {
    World& world;
    std::string file;
    // Held by unique_ptr so that the addresses kept in pending stay valid while this vector grows.
    std::vector<std::unique_ptr<ScopeReferences>> scopes;
    std::vector<PendingFields> pending;
    bool failed = false;

    void Fail(const std::string& where, const std::string& message) {
        Report(fmt::format("{}: {}: {}", file, where, message));
        failed = true;
    }

    // Rewrites the node in place until its templates are folded in. False means an error was
    // reported and the node must not be built.
    bool ExpandNode(Json& node, const std::string& where) {
        if (!node.is_object()) {
            Fail(where, "expected an object node");
            return false;
        }
        if (node.contains("template")) {
            if (!node["template"].is_string()) {
                Fail(where, "template must be a resource path");
                return false;
            }
            std::string path = node["template"].get<std::string>();
            auto base = Resources::ExpandTemplate(path);
            if (!base) {
                Fail(where, "no template '" + path + "'");
                return false;
            }
            // The overlay is the node without its "template" key, laid over the expanded template,
            // so the node's own keys win.
            Json over = node;
            over.erase("template");
            Resources::Merge(*base, over);
            node = std::move(*base);
            // Marks a reference boundary: BuildNode opens a new scope here, so paths in the
            // template start at its own root wherever it is placed. Components and children added
            // by the overlay fall in that scope too.
            node["$scope"] = true;
        }
        if (node.contains("children")) {
            if (!node["children"].is_array()) {
                Fail(where, "children must be a list");
                return false;
            }
            // Runs after the merge, so it also expands templates nested in children that came from
            // the template.
            for (size_t i = 0; i < node["children"].size(); ++i)
                if (!ExpandNode(node["children"][i],
                                where + ".children[" + std::to_string(i) + "]"))
                    return false;
        }
        return true;
    }

    static bool ReadVec3(const Json& node, const char* key, glm::vec3& out) {
        auto it = node.find(key);
        // A missing key counts as success and leaves out at its current value; only a malformed
        // one returns false.
        if (it == node.end()) return true;
        return ReadFloats<3>(*it, &out.x);
    }

    Object* BuildNode(const Json& node, Object* parent, ScopeReferences* scope,
                      const std::string& where) {
        Object* object = world.CreateObject(node.value("name", std::string("Object")), parent);
        // The scope is created after its object because the object becomes its root. Other nodes
        // inherit the scope of their parent.
        if (node.value("$scope", false) || !scope) {
            scopes.push_back(std::make_unique<ScopeReferences>());
            scope = scopes.back().get();
            scope->root = object;
        }
        if (node.contains("tag")) object->tag = node["tag"].get<std::string>();
        if (auto it = node.find("layer"); it != node.end()) {
            int layer =
                it->is_number() ? it->get<int>() : Layers::NameToLayer(it->get<std::string>());
            // A negative layer is reported and the object keeps the layer it was created with;
            // building goes on.
            if (layer < 0)
                Fail(where, "unknown layer " + it->dump());
            else
                object->layer = layer;
        }
        glm::vec3 euler(0.0f);
        // The checks stop at the first bad value, so a malformed position also leaves rotation and
        // scale at their defaults.
        if (!ReadVec3(node, "position", object->transform.localPosition) ||
            !ReadVec3(node, "rotation", euler) ||
            !ReadVec3(node, "scale", object->transform.localScale))
            Fail(where, "position, rotation and scale are [x, y, z]");
        object->transform.localRotation = QuatFromEuler(euler);
        // Done before the components are added, so they are registered on an object whose own flag
        // is already settled.
        if (node.value("active", true) == false) object->SetActive(false);

        if (auto it = node.find("components"); it != node.end()) {
            for (size_t i = 0; i < it->size(); ++i) {
                const Json& entry = (*it)[i];
                std::string type = entry.value("type", std::string());
                auto component = TypeRegistry::CreateComponent(type);
                if (!component) {
                    Fail(where + ".components[" + std::to_string(i) + "]",
                         "unknown component type '" + type + "'");
                    // The remaining components and children are still built, so one pass can
                    // report several errors.
                    continue;
                }
                // "type" and "enabled" belong to the node format, so they are taken out of the
                // copy that the component reads as its fields.
                Json fields = entry;
                fields.erase("type");
                bool enabled = fields.value("enabled", true);
                fields.erase("enabled");
                Component* added = object->AddComponent(std::move(component), type);
                if (!enabled) added->SetEnabled(false);
                // Fields are not read yet: a reference may name a sibling or child that has not
                // been created.
                pending.push_back({added, std::move(fields), scope});
            }
        }
        if (auto it = node.find("children"); it != node.end())
            for (size_t i = 0; i < it->size(); ++i)
                BuildNode((*it)[i], object, scope, where + "/" + (*it)[i].value("name", "?"));
        return object;
    }

    void ReadAllFields() {
        for (auto& p : pending) {
            // Resolves references through the scope saved with the component, so every object of
            // the batch must exist and the scopes must be filled in by now.
            FieldList list(FieldList::Mode::Read, p.fields, p.scope, file);
            p.component->Fields(list);
            for (const auto& error : list.Errors()) {
                Report(error);
                failed = true;
            }
        }
    }
};

// Writes the node form that BuildNode reads, with the rotation as Euler angles. Components and
// children pending destruction are left out, so a copy does not bring them back.
Json ObjectToNode(Object& object, ReferenceMap& references) {
    Json node;
    node["name"] = object.name;
    node["tag"] = object.tag;
    node["layer"] = object.layer;
    if (!object.ActiveSelf()) node["active"] = false;
    auto& t = object.transform;
    node["position"] = Json::array({t.localPosition.x, t.localPosition.y, t.localPosition.z});
    glm::vec3 e = EulerFromQuat(t.localRotation);
    node["rotation"] = Json::array({e.x, e.y, e.z});
    node["scale"] = Json::array({t.localScale.x, t.localScale.y, t.localScale.z});
    node["components"] = Json::array();
    for (auto& c : object.Components()) {
        if (c->DestroyPendingOrDead()) continue;
        Json fields = Json::object();
        FieldList list(FieldList::Mode::Write, fields, &references, object.name);
        c->Fields(list);
        // Written after Fields so that the node's own keys win over a component field of the same
        // name.
        fields["type"] = c->TypeName();
        if (!c->Enabled()) fields["enabled"] = false;
        node["components"].push_back(std::move(fields));
    }
    node["children"] = Json::array();
    for (Object* child : object.Children())
        if (!child->DestroyPending()) node["children"].push_back(ObjectToNode(*child, references));
    return node;
}

// Merges objects key by key and replaces everything else whole, arrays included. Laying {"a":
// {"y": 5}} over {"a": {"x": 1, "y": 2}} gives {"a": {"x": 1, "y": 5}}. For a new key, base[key]
// creates a null, which is not an object and so takes the value as it is.
void DeepMerge(Json& base, const Json& over) {
    if (!base.is_object() || !over.is_object()) {
        base = over;
        return;
    }
    for (auto it = over.begin(); it != over.end(); ++it)
        DeepMerge(base[it.key()], it.value());
}

}  // namespace

void Resources::SetRoots(std::vector<std::filesystem::path> roots) {
    State().roots = std::move(roots);
    // Cache entries are keyed by resource path, which may name another file under the new roots.
    ClearCache();
}

const std::vector<std::filesystem::path>& Resources::Roots() {
    return State().roots;
}

std::optional<std::filesystem::path> Resources::Find(std::string_view path, std::string_view ext) {
    if (path.find("..") != std::string_view::npos) return std::nullopt;  // stays inside the roots
    for (const auto& root : State().roots) {
        std::filesystem::path file = root / (std::string(path) + std::string(ext));
        // The error_code overload makes an unreadable path count as absent instead of throwing,
        // and the search moves on to the next root.
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadText(std::string_view path, std::string_view ext) {
    auto file = Find(path, ext);
    if (!file) return std::nullopt;
    // Binary mode keeps the bytes as stored, without newline translation. An empty file gives an
    // empty string, while nullopt means that no file was found.
    std::ifstream in(*file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A missing file returns null without a report, leaving the message to the caller; a parse error
// is reported here. Neither is cached, so the next call tries the disk again.
const Json* Resources::LoadJson(std::string_view path) {
    auto& cache = State().json;
    if (auto it = cache.find(path); it != cache.end()) return it->second.get();
    auto text = ReadText(path, ".json");
    if (!text) return nullptr;
    try {
        auto parsed = std::make_unique<Json>(Json::parse(*text));
        return cache.emplace(std::string(path), std::move(parsed)).first->second.get();
    } catch (const Json::parse_error& error) {
        Report(fmt::format("{}.json: {}", path, error.what()));
        return nullptr;
    }
}

bool Resources::ReadFields(Asset& asset, const Json& fields, const std::string& file) {
    // FieldList takes a mutable Json, so it works on a copy and the caller's node, which may be
    // the cached one, stays unchanged.
    Json copy = fields;
    FieldList list(FieldList::Mode::Read, copy, nullptr, file);
    asset.Fields(list);
    for (const auto& error : list.Errors())
        Report(error);
    return !list.Failed();
}

std::shared_ptr<Asset> Resources::LoadAsset(std::string_view path) {
    auto& cache = State().assets;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    const Json* json = LoadJson(path);
    if (!json) return nullptr;
    std::string file = std::string(path) + ".json";
    if (!json->is_object() || !json->contains("type") || !(*json)["type"].is_string()) {
        Report(file + ": an asset names its \"type\"");
        return nullptr;
    }
    std::string type = (*json)["type"].get<std::string>();
    auto asset = TypeRegistry::CreateAsset(type);
    if (!asset) {
        Report(file + ": unknown asset type '" + type + "'");
        return nullptr;
    }
    // Path and type name are set before the fields are read and OnLoaded runs, so both can rely on
    // them.
    asset->path_ = std::string(path);
    asset->typeName_ = type;
    Json fields = *json;
    fields.erase("type");
    // Field errors are reported but do not stop the load: the asset is still finished, cached and
    // returned.
    ReadFields(*asset, fields, file);
    asset->OnLoaded();
    cache.emplace(std::string(path), asset);
    return asset;
}

std::optional<Json> Resources::ExpandTemplate(std::string_view path) {
    const Json* json = LoadJson(path);
    if (!json || !json->is_object() || !json->contains("object")) return std::nullopt;
    Json node = (*json)["object"];
    if (json->contains("include")) {
        // Includes resolve from the innermost outwards: if A includes B and B includes C, B is
        // laid over C and A over the result. The recursive load may add cache entries, but json
        // stays valid.
        auto base = ExpandTemplate((*json)["include"].get<std::string>());
        if (!base) {
            Report(fmt::format("{}.json: no template to include at {}", path,
                               (*json)["include"].dump()));
            return std::nullopt;
        }
        Merge(*base, node);
        node = std::move(*base);
    }
    return node;
}

// Components and children get their special rules only when base already has that key; otherwise
// the whole value is copied like a plain key.
void Resources::Merge(Json& base, const Json& over) {
    for (auto it = over.begin(); it != over.end(); ++it) {
        const std::string& key = it.key();
        if (key == "components" && base.contains(key)) {
            // Marks base components already paired. With two Light components in both lists, the
            // first entry takes slot 0, and the second skips it and merges into slot 1.
            std::vector<bool> used(base[key].size(), false);
            for (const auto& entry : it.value()) {
                bool merged = false;
                for (size_t i = 0; i < base[key].size() && !merged; ++i)
                    if (!used[i] && base[key][i].value("type", "") == entry.value("type", "")) {
                        DeepMerge(base[key][i], entry);
                        used[i] = merged = true;
                    }
                if (!merged) base[key].push_back(entry);
            }
        } else if (key == "children" && base.contains(key)) {
            for (const auto& child : it.value()) {
                bool merged = false;
                for (auto& existing : base[key])
                    if (child.contains("name") && existing.value("name", "") == child["name"]) {
                        Merge(existing, child);
                        merged = true;
                        break;
                    }
                if (!merged) base[key].push_back(child);
            }
        } else {
            base[key] = it.value();
        }
    }
}

std::vector<Object*> Resources::Build(World& world, const std::vector<Json>& nodes, Object* parent,
                                      const std::string& file) {
    Builder builder{world, file, {}, {}};
    std::vector<Json> expanded = nodes;
    // All nodes are expanded before anything is created, so a bad template returns an empty list
    // and leaves no half-built objects. The return also comes before BeginBatch, which needs its
    // EndBatch.
    for (size_t i = 0; i < expanded.size(); ++i)
        if (!builder.ExpandNode(expanded[i], "[" + std::to_string(i) + "]")) return {};
    world.BeginBatch();
    auto scene = std::make_unique<ScopeReferences>();
    ScopeReferences* sceneScope = scene.get();
    builder.scopes.push_back(std::move(scene));
    std::vector<Object*> roots;
    for (auto& node : expanded) {
        // A lone node gets a null scope, so BuildNode opens one rooted at it and paths begin below
        // the root. Several nodes share the scene scope, where a path begins with a root's name.
        bool single = nodes.size() == 1;
        Object* root =
            builder.BuildNode(node, parent, single ? nullptr : sceneScope, node.value("name", "?"));
        roots.push_back(root);
    }
    // The roots must be in place before the fields are read, and the fields before EndBatch closes
    // the batch.
    sceneScope->roots = roots;
    builder.ReadAllFields();
    world.EndBatch();
    return roots;
}

Object* Resources::Instantiate(std::string_view path, Object* parent) {
    auto node = ExpandTemplate(path);
    if (!node) {
        Report(fmt::format("[Resources::Instantiate] no template at '{}'", path));
        return nullptr;
    }
    auto roots = Build(World::Current(), {*node}, parent, std::string(path) + ".json");
    return roots.empty() ? nullptr : roots.front();
}

Object* Resources::Instantiate(std::string_view path, const glm::vec3& position,
                               const glm::quat& rotation, Object* parent) {
    auto node = ExpandTemplate(path);
    if (!node) {
        Report(fmt::format("[Resources::Instantiate] no template at '{}'", path));
        return nullptr;
    }
    (*node)["position"] = Json::array({position.x, position.y, position.z});
    // The pose replaces the template's own and is relative to the parent, since BuildNode stores
    // it as local values. The rotation passes through Euler angles because that is the node
    // format; the template's scale is kept.
    glm::vec3 e = EulerFromQuat(rotation);
    (*node)["rotation"] = Json::array({e.x, e.y, e.z});
    auto roots = Build(World::Current(), {*node}, parent, std::string(path) + ".json");
    return roots.empty() ? nullptr : roots.front();
}

Object* Resources::Clone(Object& original, Object* parent) {
    // Must outlive ReadAllFields: the node holds only indices into this list for objects outside
    // the tree.
    std::vector<Handle<Object>> externals;
    ScopeReferences writer;
    writer.root = &original;
    writer.externals = &externals;
    Json node = ObjectToNode(original, writer);
    node["$scope"] = true;
    World& world = original.GetWorld();
    Builder builder{world, "clone of " + original.name, {}, {}};
    world.BeginBatch();
    // A null parent is passed on as it is; the original's parent is not used in its place.
    Object* copy = builder.BuildNode(node, parent, nullptr, original.name);
    for (auto& scope : builder.scopes)
        scope->externals = &externals;
    builder.ReadAllFields();
    world.EndBatch();
    return copy;
}

std::vector<std::string> Resources::TakeErrors() {
    // The exchange leaves an empty list behind, so an error is handed out once.
    return std::exchange(State().errors, {});
}

// Pointers from LoadJson dangle after this. Assets still held through a shared_ptr live on, but
// the next load of that path creates a separate instance.
void Resources::ClearCache() {
    State().json.clear();
    State().assets.clear();
}

}  // namespace engine
