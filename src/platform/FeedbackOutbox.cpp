#include "platform/FeedbackOutbox.h"

#include "platform/OwnerOnlyFile.h"
#include "platform/World.h"

namespace lantaro {

FeedbackOutbox& FeedbackOutbox::Of(World& world) {
    return world.statics().Get<FeedbackOutbox>();
}

bool FeedbackOutbox::Add(World& world, const std::string& line) {
    if (folder) {
        const std::filesystem::path file = *folder / kFileName;
        // Owner-only: a message may say more about the player than the save does.
        if (!AppendOwnerOnlyLine(file, line)) {
            world.log().Error("Feedback could not be written to " + file.string());
            return false;
        }
    }
    added_.push_back(line);
    return true;
}

}  // namespace lantaro
