/*
 * Keeps the one path that the app sets and CreateFolder reads, by reference.
 */
#include "framework/patterns/SingletonAsset.h"

namespace Source::Scripts::Others::DesignPatterns {

std::filesystem::path& ApplicationDataPath() {
    static engine::Static<std::filesystem::path> path;
    return *path;
}

}  // namespace Source::Scripts::Others::DesignPatterns
