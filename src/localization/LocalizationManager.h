#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "localization/LanguageKeys.h"
#include "localization/LocalizedTextData.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace lantaro {

// The one owner of the current language's table: it picks the language at start (the command
// line's, else the saved choice, else the device's), loads tables, answers lookups and tells
// its listeners after every load. One per world; it survives scene changes, and a second one
// destroys its own object.
class Scene;

class LocalizationManager : public Component {
  public:
    // The world's manager; null until one is created, as widgets wait for it.
    static LocalizationManager* instance();
    // Kept across scenes: made by the first scene that needs it, after its saved data.
    static void MakeOnce(Scene& scene);
    // A language to take at start instead of the saved and the device's one (`--lang`).
    static void SetStartLanguage(World& world, LanguageKeys language);
    // The choice at start when nothing was asked for: the saved language, else the device's.
    static LanguageKeys ChooseLanguage(World& world);

    bool isLocalizationLoaded = false;
    bool isLocalizationLoading = false;

    LanguageKeys CurrentLanguage() const { return currentLanguage_; }
    // Loads the language's table (English for NONE) and tells the listeners; nothing for the
    // current language. Asked during a load, it loads once that load has ended.
    void SetLanguage(LanguageKeys languageKey);
    // The text of an id in the current table; empty text, with an error logged, for an empty
    // key, before a table is loaded and for a key that is no text id.
    std::string GetLocalizedText(std::string_view textKey) const;
    std::string GetLanguageText(LanguageKeys language) const;
    // Called after every load, and at once when a table is loaded already; an empty listener
    // is ignored. Dropping the token unregisters it.
    Subscription RegisterLocalizedTextUpdateEvent(std::function<void()> eventListener);

  protected:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

  private:
    Routine StartWhenSaved();
    Routine LoadWhenFree(LanguageKeys languageKey);
    void LoadTable(LanguageKeys languageKey);

    LanguageKeys currentLanguage_ = LanguageKeys::NONE;
    LocalizedTextData localizedTextData_;
    Event<> localizedTextUpdateEvent_;
    bool claimed_ = false;
};

}  // namespace lantaro
