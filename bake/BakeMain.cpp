// The bake: `bake CONTENT OUT [PRODUCT...]` makes every product (or the named
// ones) from CONTENT into OUT, and exits 1 if any of them failed.

#include <chrono>
#include <cstdio>
#include <string>

#include "bake/BakeProduct.h"
#include "engine/core/Log.h"

namespace bake {
std::vector<Product>& Products() {
    static std::vector<Product> products;
    return products;
}
}  // namespace bake

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bake CONTENT OUT [PRODUCT...]\n");
        return 2;
    }
    bake::BakeContext context{argv[1], argv[2]};
    std::filesystem::create_directories(context.out);
    int failed = 0, ran = 0;
    for (const bake::Product& product : bake::Products()) {
        bool wanted = argc == 3;
        for (int i = 3; i < argc; ++i)
            wanted = wanted || product.name == argv[i];
        if (!wanted) continue;
        auto start = std::chrono::steady_clock::now();
        bool ok = product.run(context);
        double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        engine::Log("[bake] {} {} in {:.1f} s", product.name, ok ? "made" : "FAILED", seconds);
        failed += ok ? 0 : 1;
        ++ran;
    }
    if (ran == 0) engine::LogError("[bake] no product of that name");
    return failed || ran == 0 ? 1 : 0;
}
