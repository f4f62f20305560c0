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

    // The cloud snapshot record (state/data_json.h).
    struct DataJson;

    // The scene's DataManager, looked up again once the held one is gone.
    static DataManager* instance();

    // Generic access through the property table (the cloud record, the state dump, tests).
    // Access needs no instance: every copy reads and writes the same keys. A write raises
    // PropertyWriting and PropertyWritten (state/state_events.h) around the store.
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

    // Cloud save and load through the saved-game transport (CloudSaveAsked, CloudLoadAsked),
    // reported step by step through CloudProgress (state/data_manager_cloud.cpp). Also reached
    // by name.
    void SaveDataToJson();
    void LoadPlayDataFromJson();
    const engine::MethodTable& Methods() const override;
    // The end of a cloud load: the text the transport holds, and whether its open and read
    // succeeded. Applies a usable record; anything else changes nothing and shows the load failure.
    static void LoadCompletion(const std::string& dataToLoad, bool readSucceeded);

    // Support restores: a record with `_restoreType` "Money", "Init" or "Whole". The caller has
    // checked the support signature.
    static void Restore(const std::string& json);
    static void DebugMoney(const DataJson& dataJson);
    static void DebugInit();
    static void DebugLoad(const DataJson& dataJson);

  protected:
    void OnCreate() override;

  private:
    static void Store(PropertyId id, const Value& value);

    static engine::SceneInstance<DataManager> m_instance;
};

}  // namespace state
