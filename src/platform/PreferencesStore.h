#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace lantaro {

// A key-value store of the player's preferences: each key holds a whole number or a text.
// Changes are seen by reads at once and reach the device only with Save, all of them in one
// step: a crash leaves the previous save or the new one, never a mix.
class PreferencesStore {
  public:
    virtual ~PreferencesStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    // The stored value, or `fallback` when the key is missing or holds the other kind.
    virtual std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual void SetInt(std::string_view key, std::int64_t value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    // Writes every change since the last successful save; on failure nothing is written, the
    // changes are kept for the next try and false is returned.
    virtual bool Save() = 0;
};

// A store that lives in memory only: the default of a world, and a test double.
class MemoryPreferencesStore : public PreferencesStore {
  public:
    using Value = std::variant<std::int64_t, std::string>;
    using Map = std::map<std::string, Value, std::less<>>;

    MemoryPreferencesStore() = default;
    // A store holding what a device held: `saved`, as the previous run last saved it.
    explicit MemoryPreferencesStore(Map saved) : values_(saved), saved_(std::move(saved)) {}

    bool HasKey(std::string_view key) const override;
    std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    void SetInt(std::string_view key, std::int64_t value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    bool Save() override;

    // What the last successful Save wrote, as a device would hold it.
    const Map& saved() const { return saved_; }
    int saveCount() const { return saveCount_; }
    // Makes the next saves fail, as a full disk would.
    void SetFailSaves(bool fail) { failSaves_ = fail; }

  private:
    const Value* Find(std::string_view key) const;

    Map values_;
    Map saved_;
    int saveCount_ = 0;
    bool failSaves_ = false;
};

}  // namespace lantaro
