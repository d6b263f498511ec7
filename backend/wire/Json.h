#pragma once
// How records travel as JSON. A record lists its members once, in a Fields()
// function that hands each member and its wire name to a visitor; reading,
// writing and logging all come from that list:
//
//     struct Prize : Item {
//         std::int16_t Type = 0;
//         template <class V> void Fields(V& field) {
//             Item::Fields(field);
//             field("Type", Type);
//         }
//     };
//
// Integers and enumerations are JSON numbers, flags true or false, texts
// strings, lists arrays, maps objects (integer keys in decimal), and any-value
// members generic JSON. Reading keeps the defaults of members the text leaves
// out and ignores members the record does not know. A null list, map or text
// reads as empty; a null number, flag or date, a wrong type or a number too
// wide for its member makes the text unreadable.

#include "backend/wire/DateTime.h"
#include "backend/wire/Guid.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace backend {

/// JSON that keeps members in the order they were written.
using Json = nlohmann::ordered_json;

/// A text that does not read as the expected record. The message names where
/// and what was wrong, never the value found there.
class WireError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FieldProbe {
    template <class T>
    void operator()(const char*, T&) {}
};

template <class T>
concept Record = std::is_class_v<T> && requires(T& record, FieldProbe& probe) {
    record.Fields(probe);
};

namespace wire {

// Where a value sits in the text, for messages: "Items[3].Id".
struct Path {
    const Path* parent = nullptr;
    std::string_view name;
    std::size_t index = 0;
    bool isIndex = false;

    std::string Text() const {
        std::string head = parent ? parent->Text() : std::string();
        if (isIndex) return head + "[" + std::to_string(index) + "]";
        if (name.empty()) return head;
        return head.empty() ? std::string(name) : head + "." + std::string(name);
    }
};

[[noreturn]] inline void Fail(const Path& path, std::string_view what) {
    std::string where = path.Text();
    throw WireError((where.empty() ? std::string("answer") : where) + ": " + std::string(what));
}

template <class T>
inline constexpr bool kIsVector = false;
template <class T>
inline constexpr bool kIsVector<std::vector<T>> = true;
template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;
template <class T>
inline constexpr bool kIsMap = false;
template <class K, class V>
inline constexpr bool kIsMap<std::map<K, V>> = true;

template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool>;

template <Integer T>
T ReadInteger(const Json& json, const Path& path) {
    if (json.is_number_unsigned()) {
        auto value = json.get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
            return static_cast<T>(value);
    } else if (json.is_number_integer()) {
        auto value = json.get<std::int64_t>();
        if (std::in_range<T>(value)) return static_cast<T>(value);
    } else {
        Fail(path, "expected an integer");
    }
    Fail(path, "integer out of range");
}

template <Integer T>
T ReadKey(const std::string& key, const Path& path) {
    T value{};
    auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (error != std::errc() || end != key.data() + key.size() || key.empty())
        Fail(path, "map key is not a decimal integer of its width");
    return value;
}

template <class T>
void Read(const Json& json, T& out, const Path& path);

// Reads the members a record declares from a JSON object.
class FieldReader {
public:
    FieldReader(const Json& object, const Path& path) : object_(object), path_(path) {}
    template <class T>
    void operator()(const char* name, T& member) {
        auto found = object_.find(name);
        if (found == object_.end()) return;
        Read(*found, member, Path{&path_, name});
    }

private:
    const Json& object_;
    const Path& path_;
};

template <class T>
void Read(const Json& json, T& out, const Path& path) {
    if constexpr (std::same_as<T, bool>) {
        if (!json.is_boolean()) Fail(path, "expected true or false");
        out = json.get<bool>();
    } else if constexpr (Integer<T>) {
        out = ReadInteger<T>(json, path);
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(json, path));
    } else if constexpr (std::same_as<T, std::string>) {
        if (json.is_null()) return out.clear();
        if (!json.is_string()) Fail(path, "expected a text");
        out = json.get<std::string>();
    } else if constexpr (std::same_as<T, DateTime>) {
        std::optional<DateTime> date;
        if (json.is_string()) date = DateTime::Parse(json.get_ref<const std::string&>());
        if (!date) Fail(path, "expected an ISO 8601 date-time");
        out = *date;
    } else if constexpr (std::same_as<T, Guid>) {
        std::optional<Guid> id;
        if (json.is_string()) id = Guid::Parse(json.get_ref<const std::string&>());
        if (!id) Fail(path, "expected a 36-character identifier");
        out = *id;
    } else if constexpr (std::same_as<T, Json>) {
        out = json;
    } else if constexpr (kIsOptional<T>) {
        if (json.is_null()) return out.reset();
        out.emplace();
        Read(json, *out, path);
    } else if constexpr (kIsVector<T>) {
        out.clear();
        if (json.is_null()) return;
        if (!json.is_array()) Fail(path, "expected a list");
        out.resize(json.size());
        for (std::size_t i = 0; i < json.size(); ++i)
            Read(json[i], out[i], Path{&path, {}, i, true});
    } else if constexpr (kIsMap<T>) {
        out.clear();
        if (json.is_null()) return;
        if (!json.is_object()) Fail(path, "expected a map");
        for (const auto& [key, value] : json.items()) {
            Path at{&path, key};
            typename T::key_type k;
            if constexpr (std::same_as<typename T::key_type, std::string>)
                k = key;
            else
                k = ReadKey<typename T::key_type>(key, at);
            Read(value, out[k], at);
        }
    } else if constexpr (Record<T>) {
        if (json.is_null()) return;
        if (!json.is_object()) Fail(path, "expected an object");
        FieldReader reader(json, path);
        out.Fields(reader);
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this member type");
    }
}

template <class T>
Json Write(const T& value);

class FieldWriter {
public:
    explicit FieldWriter(Json& object) : object_(object) {}
    template <class T>
    void operator()(const char* name, T& member) {
        object_[name] = Write(member);
    }

private:
    Json& object_;
};

template <class T>
Json Write(const T& value) {
    if constexpr (std::same_as<T, bool> || Integer<T>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::same_as<T, std::string>) {
        return Json(value);
    } else if constexpr (std::same_as<T, DateTime>) {
        return Json(value.Text());
    } else if constexpr (std::same_as<T, Guid>) {
        return Json(value.ToString());
    } else if constexpr (std::same_as<T, Json>) {
        return value;
    } else if constexpr (kIsOptional<T>) {
        return value ? Write(*value) : Json(nullptr);
    } else if constexpr (kIsVector<T>) {
        Json list = Json::array();
        for (const auto& item : value)
            list.push_back(Write(item));
        return list;
    } else if constexpr (kIsMap<T>) {
        Json object = Json::object();
        for (const auto& [key, item] : value) {
            if constexpr (std::same_as<typename T::key_type, std::string>)
                object[key] = Write(item);
            else
                object[std::to_string(key)] = Write(item);
        }
        return object;
    } else if constexpr (Record<T>) {
        Json object = Json::object();
        FieldWriter writer(object);
        // Fields() takes its members by reference for the readers' sake;
        // the writer only looks at them.
        const_cast<T&>(value).Fields(writer);
        return object;
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this member type");
    }
}

}  // namespace wire

/// The record as JSON.
template <class T>
Json ToJson(const T& value) {
    return wire::Write(value);
}

/// Reads a record from JSON; throws WireError.
template <class T>
T FromJson(const Json& json) {
    T value{};
    wire::Read(json, value, wire::Path{});
    return value;
}

/// Compact JSON text; text that is not valid UTF-8 is replaced, not thrown on.
inline std::string DumpJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace backend
