#pragma once

#include <array>
#include <string>

namespace lantaro {

// One boost on sale in the boost shop, in three packs.
struct BoostProduct {
    std::string icon;  // picture name; empty when none is configured
    std::string descriptionID;
    std::string description;
    std::array<int, 3> count{};
    std::array<int, 3> GemPrices{};
};

}  // namespace lantaro
