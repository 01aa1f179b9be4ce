#pragma once

#include <string>

namespace lantaro {

class World;

// The web pages the menus link to and how often the rating request comes, read once from
// config/menu.json of the data folder. A missing or unreadable file leaves the pages unset
// (opening one then only logs) and the rating request off. One per world.
struct MenuConfig {
    static const MenuConfig& Of(World& world);

    std::string privacyPolicyURL;
    std::string termsOfServiceURL;
    std::string RateURL;
    // The rating request comes on returning to the map after every ShowRateEvery-th level
    // start of a run; 0 or less switches it off.
    int ShowRateEvery = 0;

    void Read(World& world);
    bool read = false;
};

}  // namespace lantaro
