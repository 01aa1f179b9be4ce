#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lantaro {

// A language as a device names it, split into its parts: "zh_TW.UTF-8" is language "zh",
// region "TW"; "zh-Hant" is language "zh", script "Hant". Parts are as written, lower case for
// the language.
struct LanguageTag {
    std::string language;
    std::string script;
    std::string region;
};

// Reads a POSIX locale ("fr_FR.UTF-8@euro") or a BCP 47 tag ("zh-Hant-TW"); nothing for an
// empty text and for "C" and "POSIX", which name no language.
std::optional<LanguageTag> ParseLanguageTag(std::string_view text);

// The device's language. On a desktop it is the first of LANGUAGE (its first entry), LC_ALL,
// LC_MESSAGES and LANG that names a language, read when asked; once set (tests, a port to a
// phone) the set text is used instead.
class DeviceLanguage {
  public:
    using Environment = std::function<std::optional<std::string>(const char* name)>;

    DeviceLanguage();
    explicit DeviceLanguage(Environment environment) : environment_(std::move(environment)) {}

    std::optional<LanguageTag> Get() const;
    void Set(std::string locale) { set_ = std::move(locale); }

  private:
    Environment environment_;
    std::optional<std::string> set_;
};

}  // namespace lantaro
