#pragma once

#include <cstdint>
#include <string>

#include "engine/core/scene_instance.h"
#include "engine/core/world.h"
#include "state/property_table.h"

namespace state {

// The one access point to the stored state. Every property reads and writes its own preference
// key on every access; nothing is cached. Each scene holds one; creating it runs the scene-start
// steps (language flag, raised minimums, mission-claim repair).
class DataManager : public engine::Behaviour {
  public:
    static constexpr int version = 363;

    // The scene's DataManager, looked up again once the held one is gone.
    static DataManager* instance();

    // Generic access through the property table (the cloud record, the state dump, tests).
    // Access needs no instance: every copy reads and writes the same keys.
    static Value Get(PropertyId id);
    static void Set(PropertyId id, const Value& value);

#define QX_PROPERTY(pname, pkey, pstore, ptype, pdefault)                         \
    static CppType<ValueType::ptype>::type pname() {                              \
        return std::get<CppType<ValueType::ptype>::type>(Get(PropertyId::pname)); \
    }                                                                             \
    static void pname(CppType<ValueType::ptype>::type v) {                        \
        Set(PropertyId::pname, Value(std::move(v)));                              \
    }
#include "state/properties.def"
#undef QX_PROPERTY

    // Rebuilds the mission-claim text unless it has one of its two valid lengths.
    static void InitializeQuestArray();

  protected:
    void OnCreate() override;

  private:
    static void Store(PropertyId id, const Value& value);
    static void AfterWrite(PropertyId id);
    static void ReportCrystalAchievements();
    static void ReportTierAchievements(PropertyId id);
    static void CountBossKillForAntiMacro();

    static engine::SceneInstance<DataManager> m_instance;
};

}  // namespace state
