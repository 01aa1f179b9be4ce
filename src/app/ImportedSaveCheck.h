#pragma once

#include <optional>
#include <string>

#include "app/SaveEntriesJson.h"

namespace lantaro {

// Why the game would not show an imported save as it stands (it would skip, bound, read
// otherwise or replace a value of its progress), naming the store and key; nothing when every
// value of its progress reads as written. Entries of other parts of the game pass unchecked.
std::optional<std::string> ImportedSaveProblem(const SaveEntries& entries);

}  // namespace lantaro
