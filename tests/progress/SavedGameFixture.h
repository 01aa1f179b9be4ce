#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PreferencesStore.h"
#include "platform/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "progress/GamePlayerPrefsData.h"
#include "progress/InitScript.h"

namespace lantaro {

// 2026-12-24T12:00:00+01:00 on the device.
inline constexpr DeviceTime kChristmasNoon{1'798'110'000, 3600};

// What a device keeps of a store: the entries its last successful save wrote.
inline std::unique_ptr<MemoryPreferencesStore> DeviceCopy(const MemoryPreferencesStore& store) {
    auto copy = std::make_unique<MemoryPreferencesStore>();
    for (const auto& [key, value] : store.saved()) {
        if (const auto* number = std::get_if<std::int64_t>(&value)) {
            copy->SetInt(key, *number);
        } else {
            copy->SetString(key, std::get<std::string>(value));
        }
    }
    copy->Save();
    return copy;
}

// A world with stores the test can look into, its device clock set; Restart plays the game
// being closed and opened again later, with what the device kept.
class SavedGameFixture : public ::testing::Test {
  protected:
    SavedGameFixture() {
        Open(std::make_unique<MemoryPreferencesStore>(), std::make_unique<MemoryPreferencesStore>(),
             kChristmasNoon);
    }

    void Open(std::unique_ptr<MemoryPreferencesStore> secureStore,
              std::unique_ptr<MemoryPreferencesStore> plainStore, DeviceTime now) {
        run.reset();
        log.reset();
        world.reset();
        world = std::make_unique<World>(WorldOptions{.seed = 3, .dataRoot = {}});
        log.emplace(world->log());
        secure = secureStore.get();
        plain = plainStore.get();
        world->SetStores(std::move(secureStore), std::move(plainStore));
        world->deviceClock().Set(now);
        run.emplace(*world);
    }

    // Closed for `seconds`, then opened and loaded again.
    void Restart(std::int64_t seconds) {
        const DeviceTime later{world->deviceClock().Now().utcSeconds + seconds,
                               kChristmasNoon.utcOffsetSeconds};
        Open(DeviceCopy(*secure), DeviceCopy(*plain), later);
        saved().Load();
    }

    GamePlayerPrefsData& saved() { return GamePlayerPrefsData::Instance(); }
    InitScript& economy() { return InitScript::Instance(); }
    std::string Stored(const char* key) { return secure->GetString(key); }
    std::string SavedText(const char* key) {
        const auto found = secure->saved().find(key);
        return found == secure->saved().end() ? "<none>" : std::get<std::string>(found->second);
    }
    std::string Ago(std::int64_t seconds) {
        DeviceTime then = world->deviceClock().Now();
        then.utcSeconds -= seconds;
        return FormatDeviceTime(then);
    }

    std::unique_ptr<World> world;
    std::optional<LogCapture> log;
    std::optional<HeadlessRunner> run;
    MemoryPreferencesStore* secure = nullptr;
    MemoryPreferencesStore* plain = nullptr;
};

}  // namespace lantaro
