#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/SaveConfig.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/store/StoreFile.h"

namespace lantaro {

// The save file in a save folder.
std::filesystem::path SaveFilePath(const std::filesystem::path& saveDir);

// Opens the save folder's stores, deriving their key from `config`; with `options.create` the
// folder is made (owner-only) as well. Nothing with `error` when that fails.
std::optional<StoreFile> OpenSaveStores(const std::filesystem::path& saveDir,
                                        const SaveConfig& config, Log& log, std::string& error,
                                        const StoreFileOptions& options = {});

// What the game does at start-up: finds the save folder (`given` is --save), opens its stores
// and hands them to the world. When that fails the world keeps its stores in memory and an
// error line says that progress will not be kept; the game still runs.
void OpenWorldStores(World& world, const std::optional<std::filesystem::path>& given,
                     const std::filesystem::path& dataRoot);

}  // namespace lantaro
