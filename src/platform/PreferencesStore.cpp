/*
 * Holds preferences in a working map and copies that map to a second one on Save, which stands for
 * the device. Reads and edits touch the working map alone, so unsaved changes are readable at once
 * but absent from saved().
 */
#include "platform/PreferencesStore.h"

namespace lantaro {

const MemoryPreferencesStore::Value* MemoryPreferencesStore::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

bool MemoryPreferencesStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

std::int64_t MemoryPreferencesStore::GetInt(std::string_view key, std::int64_t fallback) const {
    const Value* value = Find(key);
    // get_if gives null for the other kind, so a key holding the text "5" yields the fallback
    // here, not 5.
    const auto* number = value ? std::get_if<std::int64_t>(value) : nullptr;
    return number ? *number : fallback;
}

std::string MemoryPreferencesStore::GetString(std::string_view key,
                                              std::string_view fallback) const {
    const Value* value = Find(key);
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string(fallback);
}

void MemoryPreferencesStore::SetInt(std::string_view key, std::int64_t value) {
    // Replaces the whole variant, so a key that held a text becomes a number.
    values_.insert_or_assign(std::string(key), value);
}

void MemoryPreferencesStore::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}

void MemoryPreferencesStore::DeleteKey(std::string_view key) {
    if (const auto found = values_.find(key); found != values_.end()) {
        values_.erase(found);
    }
}

bool MemoryPreferencesStore::Save() {
    // Returns before the copy and the count, so a later Save still carries the pending changes.
    if (failSaves_) {
        return false;
    }
    saved_ = values_;
    ++saveCount_;
    return true;
}

}  // namespace lantaro
