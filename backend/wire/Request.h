#pragma once
// One backend request before it is sent: the path after the backend's base
// URL, the operation's own form fields in the order it adds them, the flags
// that ask for the standard fields, and for the Data flag the request record
// as JSON. The standard fields follow the own ones in the order "data",
// "token", "userId", "storeId".

#include "backend/wire/Json.h"
#include "engine/platform/Http.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace backend {

enum class Param : std::int32_t {
    None = 0,
    Token = 1,   // "token"
    UserId = 2,  // "userId"
    Data = 4,    // "data"
    Store = 8,   // "storeId"
};

constexpr Param operator|(Param a, Param b) {
    return static_cast<Param>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool Has(Param set, Param flag) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) != 0;
}

/// Form fields in wire order.
using FormFields = engine::HttpFields;

struct Request {
    std::string ActionPath;
    FormFields CustomValues;
    Param Params = Param::None;
    std::optional<Json> Data;  // written as "data"; an empty object when not given
};

/// A form value: numbers in decimal (one-byte numbers too), flags as "True"
/// or "False", enumerations as their numbers, texts as they are.
template <class T>
std::string FormValue(const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::is_enum_v<T>)
        return std::to_string(+static_cast<std::underlying_type_t<T>>(value));
    else if constexpr (std::is_integral_v<T>)
        return std::to_string(+value);
    else
        return std::string(value);
}

template <class T>
std::pair<std::string, std::string> Field(std::string name, const T& value) {
    return {std::move(name), FormValue(value)};
}

// Request records that carry only a path, one value, a list or a map.

struct SimpleRequest {
    template <class V>
    void Fields(V&) {}
};

template <class T>
struct AloneValueRequest {
    T Value{};

    template <class V>
    void Fields(V& field) {
        field("Value", Value);
    }
};

template <class T>
struct ListRequest {
    std::vector<T> Items;

    template <class V>
    void Fields(V& field) {
        field("Items", Items);
    }
};

template <class K, class T>
struct MapRequest {
    std::map<K, T> Items;

    template <class V>
    void Fields(V& field) {
        field("Items", Items);
    }
};

}  // namespace backend
