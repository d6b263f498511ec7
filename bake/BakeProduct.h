#pragma once
// One thing the bake makes from content/ (the city, the cars, the sounds).
// Each product lives in its own file and registers itself; the driver runs
// them all, or those named on its command line.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bake {

struct BakeContext {
    std::filesystem::path content;  // the project's content/ folder
    std::filesystem::path out;      // build/baked/, a content root at run time
};

struct Product {
    std::string name;
    std::function<bool(const BakeContext&)> run;  // false after logging what went wrong
};

std::vector<Product>& Products();

struct Registrar {
    Registrar(std::string name, std::function<bool(const BakeContext&)> run) {
        Products().push_back({std::move(name), std::move(run)});
    }
};

}  // namespace bake
