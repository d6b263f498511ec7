#pragma once
// Turning an answer's body into the record an operation expects, and the
// safe forms of records and bodies that may be written to a log.

#include "backend/wire/Json.h"

#include <string>
#include <string_view>

namespace backend {

/// Deeper bodies are refused before they are parsed.
inline constexpr int kMaxJsonDepth = 64;

/// Parses a body that must hold one JSON object; throws WireError when it is
/// empty, null, cut off, nested too deeply or not an object.
Json ParseAnswer(std::string_view body);

/// Reads an answer's body as a T; throws WireError.
template <class T>
T DecodeAnswer(std::string_view body) {
    return FromJson<T>(ParseAnswer(body));
}

/// A copy in which the value of every member whose name speaks of a token,
/// password, hash or secret is replaced by "***", at any depth.
Json Redacted(const Json& json);

/// A body for a log line: its redacted JSON when it parses, else its size.
std::string LoggableBody(std::string_view body);

namespace wire {
std::string TypeNameFrom(std::string_view signature);
}

}  // namespace backend

namespace backend_type_names {
// Outside namespace backend, so that the compiler spells T's namespaces out.
template <class T>
const char* Signature() {
    return __PRETTY_FUNCTION__;
}
}  // namespace backend_type_names

namespace backend {

/// The namespace-qualified C++ name of T, e.g. "backend::ListItemResponse<backend::NewsInfo>".
template <class T>
std::string QualifiedTypeName() {
    return wire::TypeNameFrom(backend_type_names::Signature<T>());
}

/// The same name without namespaces, e.g. "ListItemResponse<NewsInfo>".
std::string ShortTypeName(std::string_view qualified);

}  // namespace backend
