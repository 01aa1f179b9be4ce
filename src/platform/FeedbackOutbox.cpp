/*
 * Records one feedback line per call, in the file first when a folder is set, then in memory. A
 * line whose write fails is not kept in memory either, so the caller's false means it was not
 * recorded as added.
 */
#include "platform/FeedbackOutbox.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/World.h"

namespace lantaro {

FeedbackOutbox& FeedbackOutbox::Of(World& world) {
    return world.statics().Get<FeedbackOutbox>();
}

bool FeedbackOutbox::Add(World& world, const std::string& line) {
    if (folder) {
        const std::filesystem::path file = *folder / kFileName;
        // Created owner-only: a message may say more about the player than the save does.
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        const std::string text = line + "\n";
        // A short write counts as a failure, like a failed open.
        const bool written =
            fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        if (fd >= 0) {
            ::close(fd);
        }
        if (!written) {
            world.log().Error("Feedback could not be written to " + file.string());
            return false;
        }
    }
    added_.push_back(line);
    return true;
}

}  // namespace lantaro
