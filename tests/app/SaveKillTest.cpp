// A writer killed at any moment of a save leaves the save before or the save it was writing,
// whole: never half of one and half of the other, never a file that does not open.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <thread>

#include "CommandRun.h"
#include "app/SaveConfig.h"
#include "app/SaveStores.h"
#include "support/TempFolder.h"

namespace lantaro::test {
namespace {

constexpr int kKills = 1000;

// About 4 KB, different in every place for every generation, so a torn write shows.
std::string Payload(char tag, std::int64_t generation) {
    std::string text;
    for (int i = 0; text.size() < 4000; ++i) {
        text += tag + std::to_string(generation) + "." + std::to_string(i) + "#";
    }
    return text;
}

struct Writer {
    pid_t pid;
    int reports;  // read end: each saved generation, as it is saved
};

// The child saves generation after generation, as the game's save triggers would, and reports
// each one after Save returned true. It never returns: it is killed.
[[noreturn]] void WriteForever(const std::filesystem::path& dir,
                               std::shared_ptr<const ValueSealer> sealer, int ready, int reports) {
    Log log;
    std::string error;
    auto stores = OpenStoreFile(SaveFilePath(dir), std::move(sealer), {}, log, error);
    if (!stores) {
        _exit(3);
    }
    const char byte = 1;
    if (write(ready, &byte, 1) != 1) {
        _exit(4);
    }
    for (std::int64_t n = stores->secure->GetInt("Generation") + 1;; ++n) {
        stores->secure->SetString("GameData", Payload('G', n));
        stores->secure->SetString("LevelData", Payload('L', n));
        stores->secure->SetInt("Generation", n);
        if (!stores->secure->Save() || write(reports, &n, sizeof n) != sizeof n) {
            _exit(5);
        }
    }
}

Writer StartWriter(const std::filesystem::path& dir, std::shared_ptr<const ValueSealer> sealer) {
    int ready[2];
    int reports[2];
    EXPECT_EQ(pipe(ready), 0);
    EXPECT_EQ(pipe(reports), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        // A test runner that gives up on this test takes the writer with it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(ready[0]);
        close(reports[0]);
        WriteForever(dir, std::move(sealer), ready[1], reports[1]);
    }
    close(ready[1]);
    close(reports[1]);
    char byte = 0;
    EXPECT_EQ(read(ready[0], &byte, 1), 1) << "the writer did not open the store";
    close(ready[0]);
    return {pid, reports[0]};
}

// The last generation the writer reported saved, or `before` when none.
std::int64_t LastReported(int reports, std::int64_t before) {
    std::int64_t n = 0;
    std::int64_t last = before;
    while (read(reports, &n, sizeof n) == sizeof n) {
        last = n;
    }
    close(reports);
    return last;
}

TEST(SaveKillTest, AWriterKilledDuringSavingLeavesTheOldSaveOrTheNewOneWhole) {
    TempFolder folder;
    std::string error;
    const auto config = ReadSaveConfig(LANTARO_DATA, error);
    ASSERT_TRUE(config) << error;
    std::shared_ptr<const ValueSealer> sealer =
        ValueSealer::Derive(config->passPhrase, config->salt);

    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> delayMicros(0, 4000);
    std::int64_t saved = 0;  // the generation on disk after the previous kill
    int landedAfterCommit = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int kill = 0; kill < kKills; ++kill) {
        const Writer writer = StartWriter(folder.path(), sealer);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ASSERT_EQ(::kill(writer.pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(writer.pid, &status, 0), writer.pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;
        const std::int64_t reported = LastReported(writer.reports, saved);

        Log log;
        auto stores = OpenStoreFile(SaveFilePath(folder.path()), sealer,
                                    {.create = false, .setAsideDamaged = false}, log, error);
        ASSERT_TRUE(stores) << "kill " << kill << ": " << error;
        ASSERT_TRUE(stores->secure->damaged().empty()) << "kill " << kill;
        const std::int64_t generation = stores->secure->GetInt("Generation");
        ASSERT_TRUE(generation == reported || generation == reported + 1)
            << "kill " << kill << ": on disk " << generation << ", reported " << reported;
        // Generation 0: killed before the first save, nothing is there yet.
        const auto expected = [&](char tag) {
            return generation == 0 ? std::string() : Payload(tag, generation);
        };
        ASSERT_EQ(stores->secure->GetString("GameData"), expected('G')) << "kill " << kill;
        ASSERT_EQ(stores->secure->GetString("LevelData"), expected('L')) << "kill " << kill;
        landedAfterCommit += generation == reported + 1 ? 1 : 0;
        saved = generation;
        if (kill % 100 == 99) {
            stores = std::nullopt;
            const CommandRun check = RunLantaro(
                {"save", "check", "--save", folder.path().string(), "--data", LANTARO_DATA});
            ASSERT_EQ(check.code, 0) << check.out << check.err;
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "%d kills in %.1f s; %lld saves reached the disk; %d kills fell between a "
        "commit and its report\n",
        kKills, seconds, static_cast<long long>(saved), landedAfterCommit);
}

}  // namespace
}  // namespace lantaro::test
