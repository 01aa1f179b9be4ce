#pragma once

#include <string>
#include <vector>

#include "match/StripedItem.h"
#include "platform/Templates.h"

namespace lantaro {

// The pictures of every piece kind by colour. Built once with the piece template and shared
// by every piece made from it, so a piece born in a cascade copies no picture names.
struct PiecePictures {
    std::vector<std::string> items;  // plain picture per colour
    std::vector<Template> colorTemplates;
    std::vector<StripedItem> stripedItems;
    std::vector<std::string> packageItems;
    std::vector<std::string> bombItems;  // element 0: the colour bomb
};

}  // namespace lantaro
