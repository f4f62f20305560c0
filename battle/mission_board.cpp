// The HUD's mission board: the field-monster and boss kill missions of the place being played.
#include <array>
#include <charconv>

#include "battle/boss_records.h"
#include "battle/in_game_ui_manager.h"
#include "state/data_manager.h"

namespace battle {

using state::DataManager;

namespace {

std::int32_t Counter(state::PropertyId id) {
    // std::get throws when the property holds another type, so only 32-bit integer properties may
    // be passed here.
    return std::get<std::int32_t>(DataManager::Get(id));
}

void Write(const engine::Handle<engine::Text>& t, std::string text) {
    if (auto* txt = t.Get()) txt->text = std::move(text);
}

void Show(const engine::Handle<engine::Object>& o) {
    if (auto* obj = o.Get()) obj->SetActive(true);
}

// The stage of a stage scene's name ("1" to "20"), or 0.
int StageOfSceneName(const std::string& name) {
    // Anything over two characters, such as "boss", is no stage, and neither is "07": a leading
    // zero is refused before parsing.
    if (name.empty() || name.size() > 2 || name[0] == '0') return 0;
    int stage = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), stage);
    // The parse must use up the whole name: "1a" reads as 1 but stops early and gives 0, while
    // "-5" reads through and fails the range check below.
    if (ec != std::errc() || end != name.data() + name.size()) return 0;
    return stage >= 1 && stage <= 20 ? stage : 0;
}

// The boss index whose counter a stage's boss row shows first. Stages 10 to 13 open on another
// stage's counter; their first boss kill switches the row to their own.
int StartBossIndex(int stage) {
    static constexpr std::array<int, 4> kTenToThirteen = {13, 10, 11, 12};
    // Stage 10 starts on index 13, stage 11 on 10, stage 12 on 11 and stage 13 on 12; other stages
    // start on their own number.
    if (stage >= 10 && stage <= 13) return kTenToThirteen[static_cast<std::size_t>(stage - 10)];
    return stage;
}

}  // namespace

void InGameUIManager::UpdateMissionBoard(int index) {
    auto counter = FieldCounter(index);
    if (!counter) return;
    const std::int32_t n = Counter(*counter);
    // A count past the limit leaves the row's last text standing, so further kills change nothing
    // on the board.
    if (n > kFieldMissionLimit) return;
    Write(missionNumText1, std::to_string(n) + "/" + std::to_string(kFieldMissionLimit));
}

void InGameUIManager::UpdateMissionBossBoard(int index) {
    const BossRecord* r = FindBossRecord(index);
    if (!r) return;
    const std::int32_t n = Counter(r->counter);
    // The limit itself is still written: at a limit of 30, a count of 30 shows "30/30" and 31
    // writes nothing.
    if (n > r->limit) return;
    Write(r->row == 1 ? missionNumText1 : missionNumText2,
          std::to_string(n) + "/" + std::to_string(r->limit));
}

void InGameUIManager::SetUpMissionBoard() {
    if (const int stage = StageOfSceneName(sceneName)) {
        Show(missionPenel1);
        Show(missionPenel2);
        Write(missionText1, english ? "Field Monster : " : "필드 몬스터 : ");
        Write(missionText2, english ? "Boss Monster : " : "보스 몬스터 : ");
        // UpdateMissionBoard writes nothing once the count is past the limit, so a finished
        // mission gets its full text here; otherwise the row would keep its built text.
        if (Counter(*FieldCounter(stage)) > kFieldMissionLimit - 1)
            Write(missionNumText1, "5000/5000");
        else
            UpdateMissionBoard(stage);
        // FindBossRecord can return null and its result is dereferenced here, so each index that
        // StartBossIndex yields needs a record.
        const BossRecord& start = *FindBossRecord(StartBossIndex(stage));
        if (Counter(start.counter) >= start.limit)
            Write(missionNumText2, std::to_string(start.limit) + "/" + std::to_string(start.limit));
        else
            UpdateMissionBossBoard(start.index);
        return;
    }

    struct Arena {
        const char* english;
        const char* korean;
        int index;
    };
    const Arena* arenas = nullptr;
    int difficulty = 0;
    if (sceneName == "boss") {
        static const Arena kCommandShip[] = {
            {"Command Ship (Normal) : ", "커맨드 쉽 (Normal) : ", 101},
            {"Command Ship (Hard) : ", "커맨드 쉽 (Hard) : ", 102},
            {"Command Ship (Very Hard) : ", "커맨드 쉽 (Very Hard) : ", 105}};
        arenas = kCommandShip;
        difficulty = DataManager::crtCommandShipDifficulty();
    } else if (sceneName == "boss2") {
        static const Arena kBattleRoid[] = {{"Battle Roid (Normal) : ", "배틀로이드 (Normal) : ", 103},
                                            {"Battle Roid (Hard) : ", "배틀로이드 (Hard) : ", 104},
                                            {"Battle Roid (Very Hard) : ", "배틀로이드 (Very Hard) : ", 106}};
        arenas = kBattleRoid;
        difficulty = DataManager::crtBattleRoidDifficulty();
    } else {
        return;  // the base, the training room and the side modes keep the board as built
    }
    Show(missionPenel1);
    // Only 0 to 2 index the three rows above; any other difficulty leaves the panel shown with its
    // text as built.
    if (difficulty < 0 || difficulty > 2) return;
    const Arena& a = arenas[difficulty];
    Write(missionText1, english ? a.english : a.korean);
    const BossRecord& r = *FindBossRecord(a.index);
    if (Counter(r.counter) >= r.limit)
        Write(missionNumText1, "30/30");
    else
        UpdateMissionBossBoard(a.index);
}

}  // namespace battle
