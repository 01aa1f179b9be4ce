// Replays the runs of golden plans and compares each with its stored result, or (with --update)
// stores the results anew after an intended change.

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "PlanReplay.h"

namespace lantaro::golden {

namespace {

constexpr const char* kUsage = "Usage: golden_replay [--update] --data DIR PLAN...\n";

struct Options {
    bool update = false;
    std::filesystem::path data;
    std::vector<std::filesystem::path> plans;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--update") {
            options.update = true;
        } else if (arg == "--data" && i + 1 < argc) {
            options.data = argv[++i];
        } else if (arg.starts_with("--")) {
            return false;
        } else {
            options.plans.emplace_back(arg);
        }
    }
    return !options.data.empty() && !options.plans.empty();
}

}  // namespace

}  // namespace lantaro::golden

int main(int argc, char** argv) {
    using namespace lantaro::golden;
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::cerr << kUsage;
        return 2;
    }
    bool allAsStored = true;
    for (const std::filesystem::path& plan : options.plans) {
        allAsStored =
            ReplayPlan(plan, options.data, options.update, std::cout, std::cerr) && allAsStored;
    }
    return allAsStored ? 0 : 1;
}
