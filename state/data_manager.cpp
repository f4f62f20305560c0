/*
 * Maps typed properties to preference keys through the property table. Get and Set look up the
 * key, type and store by PropertyId, then use either the plain preferences or SecurityPlayerPrefs;
 * the generated accessors all pass through them. Set raises an event before and after the private
 * Store call, which does the writing. OnCreate registers the scene's instance and brings a few
 * properties into a valid state, using those same accessors, so its writes raise the events as
 * well.
 */
#include "state/data_manager.h"

#include <cassert>

#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "engine/text/characters.h"
#include "state/security_player_prefs.h"
#include "state/state_events.h"

namespace state {

engine::SceneInstance<DataManager> DataManager::m_instance;

DataManager* DataManager::instance() {
    return m_instance.Get();
}

Value DataManager::Get(PropertyId id) {
    const PropertyInfo& p = Info(id);
    const std::string_view key = p.key;
    // Before `::` the name Store means the enum, because lookup there ignores functions, so the
    // member function Store does not hide it.
    if (p.store == Store::Plain) {
        auto& prefs = engine::Prefs();
        switch (p.type) {
            case ValueType::Bool:
                // Bools are kept as the int 1 or 0. A missing key, or an int other than 1, reads
                // as false.
                return prefs.GetInt(key, 0) == 1;
            case ValueType::Int32:
                return prefs.GetInt(key, std::get<std::int32_t>(p.defaultValue));
            case ValueType::Text:
                return prefs.GetString(key, std::get<std::string>(p.defaultValue));
            default:
                break;
        }
        // Reached when the table gives a plain property another type: debug builds stop here, and
        // builds without asserts return the default.
        assert(false && "plain properties are bools, int32s or texts");
        return p.defaultValue;
    }
    switch (p.type) {
        case ValueType::Bool:
            return SecurityPlayerPrefs::GetInt(key, 0) == 1;
        case ValueType::Int32:
            return SecurityPlayerPrefs::GetInt(key, std::get<std::int32_t>(p.defaultValue));
        case ValueType::Int64:
            return SecurityPlayerPrefs::GetLong(key, std::get<std::int64_t>(p.defaultValue));
        case ValueType::Float:
            return SecurityPlayerPrefs::GetFloat(key, std::get<float>(p.defaultValue));
        case ValueType::Double:
            return SecurityPlayerPrefs::GetDouble(key, std::get<double>(p.defaultValue));
        case ValueType::Text:
            return SecurityPlayerPrefs::GetString(key, std::get<std::string>(p.defaultValue));
    }
    return p.defaultValue;
}

void DataManager::Store(PropertyId id, const Value& value) {
    const PropertyInfo& p = Info(id);
    // The setter is chosen by the type inside the variant, not by the table, while Get goes by the
    // table. An int32 written to an int64 property would be stored through SetInt and read through
    // GetLong.
    assert(value.index() == p.defaultValue.index() && "a property is written with its own type");
    const std::string_view key = p.key;
    if (p.store == Store::Plain) {
        auto& prefs = engine::Prefs();
        // A variant holds one alternative, so at most one of these three writes happens.
        if (auto* b = std::get_if<bool>(&value)) prefs.SetInt(key, *b ? 1 : 0);
        if (auto* i = std::get_if<std::int32_t>(&value)) prefs.SetInt(key, *i);
        if (auto* t = std::get_if<std::string>(&value)) prefs.SetString(key, *t);
        return;
    }
    std::visit(
        [key](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>)
                SecurityPlayerPrefs::SetInt(key, v ? 1 : 0);
            else if constexpr (std::is_same_v<T, std::int32_t>)
                SecurityPlayerPrefs::SetInt(key, v);
            else if constexpr (std::is_same_v<T, std::int64_t>)
                SecurityPlayerPrefs::SetLong(key, v);
            else if constexpr (std::is_same_v<T, float>)
                SecurityPlayerPrefs::SetFloat(key, v);
            else if constexpr (std::is_same_v<T, double>)
                SecurityPlayerPrefs::SetDouble(key, v);
            else
                SecurityPlayerPrefs::SetString(key, v);
        },
        value);
}

// A PropertyWriting subscriber still reads the old value through Get, and a PropertyWritten
// subscriber reads the new one. The values are not compared, so writing an unchanged value raises
// both events too.
void DataManager::Set(PropertyId id, const Value& value) {
    // The screens' refresh (and the anti-macro count, before a boss kill is stored) runs inside
    // the setter call, through the subscriptions.
    PropertyWriting().Raise(id);
    Store(id, value);
    PropertyWritten().Raise(id);
}

void DataManager::InitializeQuestArray() {
    const std::string current = questClear();
    // Measured in characters, not bytes: a text carrying a multi-byte character is judged by what
    // the player would count.
    const std::size_t length = engine::CharacterCount(current);
    // With one-character entries separated by commas, 100 entries take 100 + 99 = 199 characters
    // and 200 take 200 + 199 = 399. Only the length is judged; a text of another length is
    // replaced with zeros, losing its entries, so an entry must stay one character wide.
    if (!current.empty() && (length == 199 || length == 399)) return;
    std::string rebuilt;
    rebuilt.reserve(399);
    for (int i = 0; i < 200; ++i) rebuilt += i == 0 ? "0" : ",0";
    questClear(rebuilt);
}

void DataManager::OnCreate() {
    m_instance.Set(this);
    isEnglish(engine::platform::device().SystemLanguage() != "Korean");
    // Minimums are written only when the stored value is below them: a criticalDamage of 150
    // becomes 200, while 250 stays and raises no events.
    if (unknownMaxLevel() < 1) unknownMaxLevel(1);
    if (criticalDamage() < 200) criticalDamage(200);
    if (criticalPercent() < 10) criticalPercent(10);
    InitializeQuestArray();
}

}  // namespace state
