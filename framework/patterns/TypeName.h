#pragma once
// Readable names of C++ types for messages and for objects a singleton makes.

#include <string>
#include <typeinfo>

namespace Tarnwick::DesignPatterns {

/// "Audio::AudioManager" written with dots: "Audio.AudioManager".
std::string QualifiedTypeName(const std::type_info& type);
/// The name without its namespaces: "AudioManager".
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string QualifiedTypeName() {
    return QualifiedTypeName(typeid(T));
}
template <class T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace Tarnwick::DesignPatterns
