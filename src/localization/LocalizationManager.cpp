/*
 * Keeps the text table of the current language and tells listeners when it changes. Once the saved
 * data is loaded, Start's routine picks a language: the preset start language, else the saved one,
 * else the device's. SetLanguage checks the request and passes it to LoadTable, which saves the
 * choice, reads the table and raises the update event. The instance handle and the start language
 * live in the world's statics, so they belong to a world and not to the process.
 */
#include "localization/LocalizationManager.h"

#include "localization/LocalizedTextIds.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/World.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

namespace {

struct LocalizationStatics {
    Handle<LocalizationManager> instance;
    std::optional<LanguageKeys> startLanguage;
};

// The handle in these statics empties when the manager is gone, so instance() then gives null.
LocalizationStatics& Shared(World& world) {
    return world.statics().Get<LocalizationStatics>();
}

std::string Named(std::string_view before, LanguageKeys key, std::string_view after) {
    return std::string(before) + std::string(LanguageKeyName(key)) + std::string(after);
}

// The language of the device's locale, with the line that says how it was read.
LanguageKeys DeviceChoice(World& world) {
    Log& log = world.log();
    // A device without a readable locale leaves the language empty, which ends in the English
    // default below.
    const std::optional<LanguageTag> tag = world.deviceLanguage().Get();
    const std::string language = tag ? tag->language : "";
    if (language == "en") {
        log.Info("English system language detected.");
        return LanguageKeys::ENGLISH;
    }
    if (language == "fr") {
        log.Info("French system language detected.");
        return LanguageKeys::FRENCH;
    }
    // Past this check the tag is known to exist, because "zh" can only have come from it. The code
    // below dereferences it on that ground.
    if (language != "zh") {
        log.Info("No system language detected, using default language.");
        return LanguageKeys::ENGLISH;
    }
    // A locale gives the script by its region: Taiwan, Hong Kong and Macao write traditional
    // signs, mainland China and Singapore simplified ones.
    const std::string& script = tag->script;
    const std::string& region = tag->region;
    // The region decides only when no script is given: zh with HK is traditional, but zh with Hans
    // and HK goes on to the simplified branch.
    const bool traditional =
        script == "Hant" ||
        (script.empty() && (region == "TW" || region == "HK" || region == "MO"));
    if (traditional) {
        log.Info("Traditional Chinese system language detected.");
        return LanguageKeys::CHINESE_TRADITIONAL;
    }
    if (script == "Hans" || region == "CN" || region == "SG") {
        log.Info("Chinese simplified system language detected.");
        return LanguageKeys::CHINESE_SIMPLIFIED;
    }
    // Reached by zh with neither a known script nor a listed region, such as a bare zh.
    log.Info("Chinese system language detected, using Chinese simplified language.");
    return LanguageKeys::CHINESE_SIMPLIFIED;
}

}  // namespace

void LocalizationManager::MakeOnce(Scene& scene) {
    if (!instance()) {
        scene.CreateObject("LocalizationManager").AddComponent<LocalizationManager>();
    }
}

LocalizationManager* LocalizationManager::instance() {
    World* world = World::TryCurrent();
    return world ? Shared(*world).instance.get() : nullptr;
}

// Must be called before StartWhenSaved reads the value; a later call does not change the language.
void LocalizationManager::SetStartLanguage(World& world, LanguageKeys language) {
    Shared(world).startLanguage = language;
}

// A saved 4 gives French. A saved 0 means nothing was chosen and goes quietly to the device's
// language, while a number such as 7 is logged first.
LanguageKeys LocalizationManager::ChooseLanguage(World& world) {
    const int saved = GamePlayerPrefsData::Instance().Language;
    if (NamesLanguage(saved)) {
        const auto key = static_cast<LanguageKeys>(saved);
        world.log().Info(Named("Language previously set to ", key, "."));
        return key;
    }
    if (saved != 0) {
        world.log().Warning("Saved Language " + std::to_string(saved) +
                            " names no language: the device's language is used");
    }
    return DeviceChoice(world);
}

// The first manager claims the shared handle and survives scene loads. A second one destroys its
// own object and returns before setting `claimed_`, which Start and OnDestroy test.
void LocalizationManager::OnCreate() {
    Handle<LocalizationManager>& current = Shared(world()).instance;
    if (current && current.get() != this) {
        world().scene().Destroy(gameObject());
        return;
    }
    current = HandleOf(this);
    claimed_ = true;
    gameObject().DontDestroyOnLoad();
}

void LocalizationManager::OnDestroy() {
    // Only the claiming manager clears the handle, so a duplicate being destroyed does not wipe
    // out the live one.
    if (claimed_) {
        Shared(world()).instance = {};
    }
}

void LocalizationManager::Start() {
    if (claimed_) {
        (void)StartRoutine(StartWhenSaved());
    }
}

Routine LocalizationManager::StartWhenSaved() {
    // The saved language cannot be read before the data is loaded, and LoadTable writes to the
    // same data.
    co_await WaitUntil([] { return GamePlayerPrefsData::Instance().IsDataLoaded; });
    const std::optional<LanguageKeys> asked = Shared(world()).startLanguage;
    SetLanguage(asked ? *asked : ChooseLanguage(world()));
}

// NONE and unknown numbers become English before the comparison with the current language. Asking
// for the current language again does nothing: no reload and no event.
void LocalizationManager::SetLanguage(LanguageKeys languageKey) {
    Log& log = world().log();
    log.Info(Named("Setting language to ", languageKey, "."));
    if (!NamesLanguage(static_cast<int>(languageKey))) {
        log.Info(
            Named("Missing language detected. Setting language to ", LanguageKeys::ENGLISH, "."));
        languageKey = LanguageKeys::ENGLISH;
    }
    if (languageKey == currentLanguage_) {
        return;
    }
    // A request made during a load is not dropped; a routine carries it out when the load has
    // ended.
    if (isLocalizationLoading) {
        (void)StartRoutine(LoadWhenFree(languageKey));
        return;
    }
    isLocalizationLoading = true;
    LoadTable(languageKey);
}

Routine LocalizationManager::LoadWhenFree(LanguageKeys languageKey) {
    co_await WaitUntil([this] { return isLocalizationLoaded && !isLocalizationLoading; });
    isLocalizationLoading = true;
    LoadTable(languageKey);
}

// Runs from start to end in one call without waiting. The caller sets isLocalizationLoading
// beforehand, and it is cleared here.
void LocalizationManager::LoadTable(LanguageKeys languageKey) {
    Log& log = world().log();
    isLocalizationLoaded = false;
    log.Info(Named("Localization ", languageKey, " loading..."));
    // The language is set and saved before the table is read, so the choice stands even if the
    // table turns out missing or broken.
    currentLanguage_ = languageKey;
    GamePlayerPrefsData::Instance().Language = static_cast<int>(languageKey);
    const std::string_view path = LanguageTablePath(languageKey);
    const std::optional<std::string> text = world().resources().LoadText(path);
    std::string error;
    // A missing file gives an empty table, and a parse failure is reported through `error`.
    localizedTextData_ = text ? LocalizedTextData::FromJson(*text, &error) : LocalizedTextData();
    // The shipped tables always read; a broken data folder still leaves the game playable. A
    // world without data (a simulation) shows no text and needs no table.
    if ((!text && world().resources().hasDataFolder()) || !error.empty()) {
        log.Error("Language table " + std::string(path) + " " +
                  (text ? "is " + error : std::string("is missing")) + ": its texts are empty");
    }
    log.Info(Named("Localization ", languageKey, " loaded."));
    // Both flags change before the event is raised: listeners call GetLocalizedText, which returns
    // nothing until the table counts as loaded.
    isLocalizationLoaded = true;
    isLocalizationLoading = false;
    localizedTextUpdateEvent_.Raise();
}

// Failures are logged and give an empty string, so a widget with a bad key shows no text instead
// of stopping the game.
std::string LocalizationManager::GetLocalizedText(std::string_view textKey) const {
    Log& log = world().log();
    if (textKey.empty()) {
        log.Error("The localized text Key is not set.");
        return {};
    }
    if (!isLocalizationLoaded) {
        log.Error(isLocalizationLoading ? "Localized text is loading."
                                        : "Localized text not loaded.");
        return {};
    }
    // The key is checked against the known ids, not against the loaded table, so this error means
    // the id itself is unknown.
    if (!IsLocalizedTextId(textKey)) {
        log.Error("Localized text for the key \"" + std::string(textKey) + "\" was not found.");
        return {};
    }
    return localizedTextData_.Text(textKey);
}

std::string LocalizationManager::GetLanguageText(LanguageKeys language) const {
    return std::string(LanguageDisplayName(language));
}

// With a table loaded, the listener runs once before this returns; otherwise its first call comes
// from the event in LoadTable. An empty function gets an inactive subscription. The caller must
// keep the returned subscription, as it is the handle for unregistering.
Subscription LocalizationManager::RegisterLocalizedTextUpdateEvent(
    std::function<void()> eventListener) {
    if (!eventListener) {
        return {};
    }
    if (isLocalizationLoaded) {
        // Has to come before the Subscribe call, which moves the function away.
        eventListener();
    }
    return localizedTextUpdateEvent_.Subscribe(std::move(eventListener));
}

}  // namespace lantaro
