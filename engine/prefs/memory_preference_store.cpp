/*
 * Keeps preferences in a hash map from key to a variant of integer or text. The typed getters go
 * through Find and then ask the variant for their type, so a key of the other type counts as
 * absent. Writes replace whatever the key held, whichever type it was.
 */
#include "engine/prefs/memory_preference_store.h"

namespace engine {

const PreferenceValue* MemoryPreferenceStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

// Looks up by view first, so a std::string for the key is built only when the entry is new.
void MemoryPreferenceStore::Put(std::string_view key, PreferenceValue value) {
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

std::int32_t MemoryPreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const PreferenceValue* value = Find(key);
    const std::int32_t* number = value ? std::get_if<std::int32_t>(value) : nullptr;
    return number ? *number : defaultValue;
}

void MemoryPreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    Put(key, value);
}

std::string MemoryPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const PreferenceValue* value = Find(key);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string(defaultValue);
}

bool MemoryPreferenceStore::GetStringInto(std::string_view key, std::string& out) const {
    const PreferenceValue* value = Find(key);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    if (!text) {
        // A reused buffer must not keep the text of an earlier read when this one finds nothing.
        out.clear();
        return false;
    }
    out.assign(*text);
    // A stored empty text also gives false, though HasKey is true for it.
    return !out.empty();
}

void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::string(value));
    } else if (auto* text = std::get_if<std::string>(&it->second)) {
        text->assign(value);  // reuses the text's buffer: the common case of rewriting a property
    } else {
        // The key held an integer, so the variant switches to text.
        it->second = std::string(value);
    }
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void MemoryPreferenceStore::DeleteAll() {
    values_.clear();
}

}  // namespace engine
