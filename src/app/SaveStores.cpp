/*
 * Leads from a save folder and the game's configuration to a pair of open stores. OpenSaveStores
 * makes the folder if asked, derives the sealer and opens the save file with it. OpenWorldStores
 * does the same for a starting game, after finding the folder and reading the configuration. A
 * failure travels as an empty optional with its reason in `error`.
 */
#include "app/SaveStores.h"

#include "app/SaveDirectory.h"
#include "platform/FeedbackOutbox.h"

namespace lantaro {

std::filesystem::path SaveFilePath(const std::filesystem::path& saveDir) {
    return saveDir / "save.db";
}

std::optional<StoreFile> OpenSaveStores(const std::filesystem::path& saveDir,
                                        const SaveConfig& config, Log& log, std::string& error,
                                        const StoreFileOptions& options) {
    if (options.create && !CreateSaveDirectory(saveDir, error)) {
        return std::nullopt;
    }
    std::shared_ptr<const ValueSealer> sealer = ValueSealer::Derive(config.passPhrase, config.salt);
    if (!sealer) {
        error = "the save key cannot be derived (out of memory?)";
        return std::nullopt;
    }
    return OpenStoreFile(SaveFilePath(saveDir), std::move(sealer), options, log, error);
}

void OpenWorldStores(World& world, const std::optional<std::filesystem::path>& given,
                     const std::filesystem::path& dataRoot) {
    std::string error;
    const auto saveDir = FindSaveDirectory(given);
    const auto config = ReadSaveConfig(dataRoot, error);
    std::optional<StoreFile> stores;
    // Tested first, so that this message replaces whatever ReadSaveConfig left in `error`. When
    // only the configuration failed, neither branch runs and its own message is logged.
    if (!saveDir) {
        error = "no save folder: set HOME or XDG_DATA_HOME, or give --save DIR";
    } else if (config) {
        stores = OpenSaveStores(*saveDir, *config, world.log(), error);
    }
    if (!stores) {
        world.log().Error("Progress will not be kept this time: " + error);
        return;
    }
    world.SetStores(std::move(stores->secure), std::move(stores->plain));
    FeedbackOutbox::Of(world).folder = *saveDir;
}

}  // namespace lantaro
