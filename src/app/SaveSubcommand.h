#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "app/Command.h"
#include "platform/Log.h"
#include "platform/store/StoreFile.h"

namespace lantaro {

// What one `lantaro save` subcommand gets: the folder, its own arguments (without --save and
// --data, as many as it takes) and the opened stores.
struct SaveCommandContext {
    const CommandContext& command;
    std::filesystem::path saveDir;
    std::span<const std::string> args;
    // Null when nothing is saved in the folder yet and the subcommand does not write.
    StoreFile* stores;
    Log& log;
};

int RunSaveExport(SaveCommandContext& context);
int RunSaveImport(SaveCommandContext& context);
int RunSaveCheck(SaveCommandContext& context);
int RunSaveShow(SaveCommandContext& context);

}  // namespace lantaro
