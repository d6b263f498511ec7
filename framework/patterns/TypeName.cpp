/*
 * Turns a type_info into text for messages and object names. QualifiedTypeName demangles the name
 * and rewrites it with dots; ShortTypeName starts from that result and keeps the last part.
 */
#include "framework/patterns/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Tarnwick::DesignPatterns {

namespace {
std::string Demangled(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free; when it fails, the raw
    // type.name() is returned.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}
}  // namespace

std::string QualifiedTypeName(const std::type_info& type) {
    std::string name = Demangled(type);
    std::string dotted;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "::") == 0) {
            dotted += '.';
            // Skips the second colon.
            ++i;
        } else {
            dotted += name[i];
        }
    }
    // Test and file-local types carry no namespace worth showing.
    const std::string anonymous = "(anonymous namespace).";
    for (size_t at = dotted.find(anonymous); at != std::string::npos; at = dotted.find(anonymous))
        dotted.erase(at, anonymous.size());
    return dotted;
}

std::string ShortTypeName(const std::type_info& type) {
    std::string name = QualifiedTypeName(type);
    // Template arguments may hold dots of their own; cut before them.
    size_t end = name.find('<');
    // For "Pool.Box<Audio.Clip>" the search runs back from '<' to the dot after "Pool", giving
    // "Box<Audio.Clip>".
    size_t dot = name.rfind('.', end == std::string::npos ? name.size() : end);
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

}  // namespace Tarnwick::DesignPatterns
