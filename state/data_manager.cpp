#include "state/data_manager.h"

#include <cassert>
#include <span>

#include "battle/in_game_ui_manager.h"
#include "battle/prevent_macro.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "engine/text/characters.h"
#include "lobby/main_ui_manager.h"
#include "services/gpgs_manager.h"
#include "state/security_player_prefs.h"

namespace state {

engine::SceneInstance<DataManager> DataManager::m_instance;

DataManager* DataManager::instance() {
    return m_instance.Get();
}

Value DataManager::Get(PropertyId id) {
    const PropertyInfo& p = Info(id);
    const std::string_view key = p.key;
    if (p.store == Store::Plain) {
        auto& prefs = engine::Prefs();
        switch (p.type) {
            case ValueType::Bool:
                return prefs.GetInt(key, 0) == 1;
            case ValueType::Int32:
                return prefs.GetInt(key, std::get<std::int32_t>(p.defaultValue));
            case ValueType::Text:
                return prefs.GetString(key, std::get<std::string>(p.defaultValue));
            default:
                break;
        }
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
    assert(value.index() == p.defaultValue.index() && "a property is written with its own type");
    const std::string_view key = p.key;
    if (p.store == Store::Plain) {
        auto& prefs = engine::Prefs();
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

void DataManager::Set(PropertyId id, const Value& value) {
    // The anti-macro count comes before the write, as every boss kill written in battle counts.
    if (id == PropertyId::killBoss) CountBossKillForAntiMacro();
    Store(id, value);
    AfterWrite(id);
}

void DataManager::AfterWrite(PropertyId id) {
    switch (id) {
        case PropertyId::hpCost:
        case PropertyId::atkCost:
        case PropertyId::defCost:
        case PropertyId::atkSpeedCost:
        case PropertyId::rangeCost:
        case PropertyId::walkSpdCost: {
            // The lobby shows the price as stored, after its text form.
            lobby::MainUIManager* lobby = lobby::MainUIManager::instance();
            if (!lobby) return;
            if (id == PropertyId::hpCost) lobby->UpdateHpCostText(hpCost());
            if (id == PropertyId::atkCost) lobby->UpdateAtkCostText(atkCost());
            if (id == PropertyId::defCost) lobby->UpdateDefCostText(defCost());
            if (id == PropertyId::atkSpeedCost) lobby->UpdateAtkSpeedCostText(atkSpeedCost());
            if (id == PropertyId::rangeCost) lobby->UpdateRangeCostText(rangeCost());
            if (id == PropertyId::walkSpdCost) lobby->UpdateWalkCostText(walkSpdCost());
            return;
        }
        case PropertyId::earnCrystal:
            ReportCrystalAchievements();
            return;
        case PropertyId::killMonster:
        case PropertyId::killBoss:
            ReportTierAchievements(id);
            return;
        case PropertyId::injury:
            if (injury() >= 20 && !engine::Prefs().HasKey("Die20"))
                if (auto* gpgs = services::GPGSManager::Instance()) gpgs->CompleteDie20();
            return;
        default:
            return;
    }
}

void DataManager::ReportCrystalAchievements() {
    const double value = earnCrystal();
    auto& prefs = engine::Prefs();
    auto* gpgs = services::GPGSManager::Instance();
    if (!gpgs) return;
    if (value > 99'999'999.0 && !prefs.HasKey("Million"))
        gpgs->CompleteMillion();
    else if (value > 9'999'999'999.0 && !prefs.HasKey("Billion"))
        gpgs->CompleteBillion();
    else if (value > 999'999'999'999.0 && !prefs.HasKey("Trillion"))
        gpgs->CompleteTrillion();
}

void DataManager::ReportTierAchievements(PropertyId id) {
    struct Tier {
        std::int32_t at;
        const char* marker;
        void (services::GPGSManager::*report)();
    };
    using G = services::GPGSManager;
    static const Tier kills[] = {{100, "Kill100", &G::CompleteKill100},
                                 {1000, "Kill1000", &G::CompleteKill1000},
                                 {10000, "Kill10000", &G::CompleteKill10000},
                                 {100000, "Kill100000", &G::CompleteKill100000},
                                 {1000000, "Kill1000000", &G::CompleteKill1000000}};
    static const Tier bosses[] = {{10, "BossKill10", &G::CompleteBossKill10},
                                  {100, "BossKill100", &G::CompleteBossKill100},
                                  {1000, "BossKill1000", &G::CompleteBossKill1000}};
    const bool isKills = id == PropertyId::killMonster;
    const std::int32_t value = isKills ? killMonster() : killBoss();
    const std::span<const Tier> tiers =
        isKills ? std::span<const Tier>(kills) : std::span<const Tier>(bosses);
    for (const Tier& t : tiers) {
        if (value < t.at) return;
        if (!engine::Prefs().HasKey(t.marker)) {
            if (G* gpgs = G::Instance()) (gpgs->*t.report)();
            return;
        }
    }
}

void DataManager::CountBossKillForAntiMacro() {
    if (engine::Prefs().GetInt("IsInGame", 0) != 1) return;
    battle::PreventMacro* macro = battle::PreventMacro::instance();
    if (!macro) return;
    macro->macroCount += 1;
    if (macro->macroCount == macro->macroInterval) {
        if (auto* hud = battle::InGameUIManager::instance()) hud->ShowMacroPrevent();
        macro->resetInterval();
    }
}

void DataManager::InitializeQuestArray() {
    const std::string current = questClear();
    // Measured in characters, not bytes: a text carrying a multi-byte character is judged by what
    // the player would count.
    const std::size_t length = engine::CharacterCount(current);
    if (!current.empty() && (length == 199 || length == 399)) return;
    std::string rebuilt;
    rebuilt.reserve(399);
    for (int i = 0; i < 200; ++i) rebuilt += i == 0 ? "0" : ",0";
    questClear(rebuilt);
}

void DataManager::OnCreate() {
    m_instance.Set(this);
    isEnglish(engine::platform::device().SystemLanguage() != "Korean");
    if (unknownMaxLevel() < 1) unknownMaxLevel(1);
    if (criticalDamage() < 200) criticalDamage(200);
    if (criticalPercent() < 10) criticalPercent(10);
    InitializeQuestArray();
}

}  // namespace state
