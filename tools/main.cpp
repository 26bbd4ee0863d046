/*
 * Runs named generators one after another in name order, with options taken from the command line.
 * Bad arguments end with exit code 2, and the first gen::Failure ends the run with 1, so later
 * generators do not start.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "generator.h"

namespace gen {
namespace {
std::vector<std::pair<std::string, Generator>>& Modules() {
    // Built on the first call, so a Register constructed during static initialisation of another
    // source file finds the list ready.
    static std::vector<std::pair<std::string, Generator>> modules;
    return modules;
}
}  // namespace

Register::Register(const char* name, Generator fn) { Modules().emplace_back(name, fn); }

}  // namespace gen

int main(int argc, char** argv) {
    gen::Options options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            options.root = argv[++i];
        } else if (std::strcmp(argv[i], "--debug-overlay") == 0) {
            options.debugOverlay = true;
        } else {
            std::fprintf(stderr, "usage: %s --out DATA_FOLDER [--debug-overlay]\n", argv[0]);
            return 2;
        }
    }
    if (options.root.empty()) {
        std::fprintf(stderr, "qm_datagen: --out DATA_FOLDER is required\n");
        return 2;
    }
    auto modules = gen::Modules();
    // Pairs compare by name first, so registration order has no influence.
    std::sort(modules.begin(), modules.end());
    for (const auto& [name, fn] : modules) {
        try {
            fn(options);
        } catch (const gen::Failure& f) {
            std::fprintf(stderr, "qm_datagen: %s: %s\n", name.c_str(), f.what.c_str());
            return 1;
        }
    }
    return 0;
}
