/*
 * Converts values to and from JSON, choosing the conversion at compile time from the type of the
 * value. A record's Fields() calls the list once per field; operator() finds or creates the key
 * and hands the value to Read or Write. Those two call themselves for list elements and go through
 * Nested for records, which moves json_ to the inner node while path_ keeps the whole route from
 * the top. Errors are collected and do not end the walk, so one pass can report several bad
 * values. References to objects and components pass through the ReferenceMap.
 */
#pragma once
// The one list of a type's fields. A component or asset names each field once
// in Fields(); reading from content, writing for a clone and fixing references
// all walk that list. A bad value is reported with its file and field path.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Curve.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

using Json = nlohmann::json;

/// How references are read and written: by path inside the tree being built.
class ReferenceMap {
public:
    virtual ~ReferenceMap() = default;
    // FieldList reports a null result as a reference that names no object.
    virtual Object* ResolveObject(const Json& reference) = 0;
    virtual Json EncodeObject(const Object* object) = 0;
};

class FieldList {
public:
    enum class Mode { Read, Write };

    FieldList(Mode mode, Json& json, ReferenceMap* references, std::string file);

    Mode GetMode() const { return mode_; }
    bool Reading() const { return mode_ == Mode::Read; }
    // Errors gather over the whole walk and nothing here clears them, so ask once the walk is
    // done.
    bool Failed() const { return !errors_.empty(); }
    const std::vector<std::string>& Errors() const { return errors_; }

    template <class T>
    void operator()(std::string_view name, T& value) {
        if (mode_ == Mode::Read) {
            auto it = json_->find(name);
            if (it == json_->end()) return;  // missing keys keep their defaults
            path_.emplace_back(name);
            Read(*it, value);
            // Runs after a bad value too, since Read reports through Error and returns; otherwise
            // later errors would name the wrong field.
            path_.pop_back();
        } else {
            // Adds the key if it is absent, and a null node turns into an object at this point.
            Write((*json_)[std::string(name)], value);
        }
    }

    /// Reads or writes a nested record under the given JSON node.
    template <class T>
    void Nested(Json& node, T& record) {
        // operator() looks only at json_, so it has to point at the inner node while Fields()
        // runs. Keeping the old pointer on the stack lets records nest to any depth, and the
        // fields after this record again use the outer node.
        Json* saved = json_;
        json_ = &node;
        record.Fields(*this);
        json_ = saved;
    }

    void Error(std::string_view message);

private:
    // True for a type whose Fields() accepts a FieldList. Read and Write test it last, so a type
    // with its own branch is handled there first.
    template <class T>
    static constexpr bool kHasFields = requires(T& t, FieldList& f) {
        t.Fields(f);
    };

    template <class T>
    void Read(const Json& j, T& value);
    template <class T>
    void Write(Json& j, const T& value);

    Object* ResolveObject(const Json& j);
    std::shared_ptr<Asset> LoadAsset(const Json& j);

    Mode mode_;
    // Not owned: the node whose keys are being visited. It must stay valid for as long as the walk
    // uses it.
    Json* json_;
    // May be null. Reading an object reference then reports an error, and writing one gives null.
    ReferenceMap* references_;
    std::string file_;
    // A stack of field names and "[i]" indexes down to the current value, used for the text of
    // errors.
    std::vector<std::string> path_;
    std::vector<std::string> errors_;
};

// Reading and writing by kind of value.

template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsSharedAsset : std::false_type {};
// Takes its answer from is_base_of, so a shared_ptr to something other than an Asset is not
// treated as an asset field.
template <class T>
struct IsSharedAsset<std::shared_ptr<T>> : std::is_base_of<Asset, T> {};

// Wants exactly N numbers and writes them through consecutive floats, which is why callers can
// pass the address of a vector's x. Elements are stored as they are checked: [1, "a", 3] fails at
// the second with the first already in out.
template <int N>
inline bool ReadFloats(const Json& j, float* out) {
    if (!j.is_array() || j.size() != N) return false;
    for (int i = 0; i < N; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

glm::quat QuatFromJson(const glm::vec3& eulerDegrees);
glm::vec3 QuatToJson(const glm::quat& rotation);

template <class T>
void FieldList::Read(const Json& j, T& value) {
    // Has to come before the arithmetic branch, because bool is an arithmetic type as well.
    // Integers are accepted too, so 0 reads as false and 1 as true.
    if constexpr (std::is_same_v<T, bool>) {
        if (j.is_boolean())
            value = j.get<bool>();
        else if (j.is_number_integer())
            value = j.get<int>() != 0;
        else
            Error("expected true or false");
    } else if constexpr (std::is_enum_v<T>) {
        if (j.is_number_integer())
            value = static_cast<T>(j.get<std::underlying_type_t<T>>());
        else
            Error("expected an enumeration number");
    } else if constexpr (std::is_arithmetic_v<T>) {
        // Takes whole and fractional numbers alike and converts to T, so 2.7 read into an int
        // becomes 2.
        if (j.is_number())
            value = j.get<T>();
        else
            Error("expected a number");
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_string())
            value = j.get<std::string>();
        else
            Error("expected a text");
    } else if constexpr (std::is_same_v<T, glm::vec2>) {
        if (!ReadFloats<2>(j, &value.x)) Error("expected [x, y]");
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        if (!ReadFloats<3>(j, &value.x)) Error("expected [x, y, z]");
    } else if constexpr (std::is_same_v<T, glm::vec4>) {
        if (!ReadFloats<4>(j, &value.x)) Error("expected [x, y, z, w]");
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        // Read into a local first, so a malformed list leaves the old rotation untouched.
        glm::vec3 euler;
        if (ReadFloats<3>(j, &euler.x))
            value = QuatFromJson(euler);
        else
            Error("expected Euler angles [x, y, z] in degrees");
    } else if constexpr (std::is_same_v<T, Color>) {
        if (j.is_string()) {
            auto parsed = Color::FromHex(j.get<std::string>());
            if (parsed)
                value = *parsed;
            else
                Error("expected a colour \"#RRGGBB[AA]\"");
        } else if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
            // Alpha starts at 1, so a list of three channels gives an opaque colour.
            float c[4] = {0, 0, 0, 1};
            bool ok = j.size() == 3 ? ReadFloats<3>(j, c) : ReadFloats<4>(j, c);
            if (ok)
                value = Color{c[0], c[1], c[2], c[3]};
            else
                Error("expected a colour [r, g, b, a]");
        } else {
            Error("expected a colour");
        }
    } else if constexpr (std::is_same_v<T, Curve>) {
        // [[time, value, inTangent, outTangent], ...]
        if (!j.is_array()) {
            Error("expected a curve: a list of [time, value, in, out]");
            return;
        }
        // Happens only once the node is known to be a list, so a value of another kind keeps the
        // old curve. A bad key ends the read with the keys before it in place.
        value.keys.clear();
        for (const auto& key : j) {
            // The short form [time, value] leaves both tangents at 0: [0.5, 2] becomes the key
            // {0.5, 2, 0, 0}.
            float k[4] = {0, 0, 0, 0};
            bool ok = (key.size() == 2 && ReadFloats<2>(key, k)) ||
                      (key.size() == 4 && ReadFloats<4>(key, k));
            if (!ok) {
                Error("a curve key is [time, value] or [time, value, in, out]");
                return;
            }
            value.keys.push_back({k[0], k[1], k[2], k[3]});
        }
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) {
            Error("expected a list");
            return;
        }
        // Clearing before the resize makes each element start from its defaults. With resize
        // alone, the old elements would survive and show through wherever a record leaves out a
        // key.
        value.clear();
        value.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            path_.push_back("[" + std::to_string(i) + "]");
            Read(j[i], value[i]);
            path_.pop_back();
        }
    } else if constexpr (IsHandle<T>::value) {
        using Target = typename IsHandle<T>::Target;
        // An explicit null empties the handle without an error, unlike a reference that fails to
        // resolve.
        if (j.is_null()) {
            value = nullptr;
        } else if constexpr (std::is_same_v<Target, Object>) {
            value = ResolveObject(j);
        } else if constexpr (std::is_base_of_v<Component, Target>) {
            // A component is referenced by its object and then looked up there by type. If the
            // object is not found, ResolveObject has already reported it and the handle keeps its
            // value; if only the component is missing, the handle becomes null.
            Object* object = ResolveObject(j);
            if (object) {
                Target* component = object->template GetComponent<Target>();
                if (!component) Error("the referenced object has no such component");
                value = component;
            }
        } else {
            static_assert(sizeof(Target) == 0, "handles in fields point at objects or components");
        }
    } else if constexpr (IsSharedAsset<T>::value) {
        using Target = typename T::element_type;
        auto asset = LoadAsset(j);
        // Gives null when the load failed or the asset has another type. The test below reports
        // only the second case, as LoadAsset has reported the first.
        value = std::dynamic_pointer_cast<Target>(asset);
        if (asset && !value) Error("the referenced asset has another type");
    } else if constexpr (kHasFields<T>) {
        if (!j.is_object()) {
            Error("expected a record");
            return;
        }
        // Nested needs a node it may write to, because one json_ pointer serves both modes, while
        // j is const here. The copy lives until Nested has put the outer node back.
        Json copy = j;
        Nested(copy, value);
    } else {
        // The condition depends on T, so it fires only when a field of an unsupported type is
        // really used.
        static_assert(sizeof(T) == 0, "this kind of field cannot be read");
    }
}

template <class T>
void FieldList::Write(Json& j, const T& value) {
    // Stored as its number, the form Read expects. Enumerations need their own branch because they
    // do not count as arithmetic types.
    if constexpr (std::is_enum_v<T>) {
        j = static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        j = value;
    } else if constexpr (std::is_same_v<T, glm::vec2>) {
        j = Json::array({value.x, value.y});
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        j = Json::array({value.x, value.y, value.z});
    } else if constexpr (std::is_same_v<T, glm::vec4>) {
        j = Json::array({value.x, value.y, value.z, value.w});
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        // Angles come back wrapped, so a rotation set from a yaw of -90 is written as 270 and
        // still reads as the same rotation.
        glm::vec3 e = QuatToJson(value);
        j = Json::array({e.x, e.y, e.z});
    } else if constexpr (std::is_same_v<T, Color>) {
        // Written as four numbers because the hex form would round each channel to 8 bits.
        j = Json::array({value.r, value.g, value.b, value.a});
    } else if constexpr (std::is_same_v<T, Curve>) {
        j = Json::array();
        for (const auto& k : value.keys)
            j.push_back(Json::array({k.time, k.value, k.inTangent, k.outTangent}));
    } else if constexpr (IsVector<T>::value) {
        j = Json::array();
        for (const auto& item : value) {
            Json element;
            Write(element, item);
            j.push_back(std::move(element));
        }
    } else if constexpr (IsHandle<T>::value) {
        using Target = typename IsHandle<T>::Target;
        if (!value) {
            j = nullptr;
        } else if constexpr (std::is_same_v<Target, Object>) {
            j = references_ ? references_->EncodeObject(value.Get()) : Json(nullptr);
        } else {
            // Encodes the object that owns the component, which matches how Read finds it again by
            // type.
            j = references_ ? references_->EncodeObject(&value->GetObject()) : Json(nullptr);
        }
    } else if constexpr (IsSharedAsset<T>::value) {
        j = value ? Json(value->ResourcePath()) : Json(nullptr);
    } else if constexpr (kHasFields<T>) {
        // Set up front so that a record without fields still becomes {}; a null node would make
        // Read report "expected a record".
        j = Json::object();
        // Nothing is changed through this reference by the list: in Write mode operator() passes
        // each value on as const.
        T& record = const_cast<T&>(value);  // Fields() serves both directions
        Nested(j, record);
    } else {
        static_assert(sizeof(T) == 0, "this kind of field cannot be written");
    }
}

}  // namespace engine
