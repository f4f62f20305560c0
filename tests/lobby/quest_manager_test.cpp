/*
 * Drives the quest panel in a headless world against scripted server answers, then checks labels,
 * buttons and stored values. A typical test sets the server answer and the stored counters first,
 * activates the panel, and runs a few frames so that the probe and the date request can finish
 * before anything is read. Counters, claims and the reset stamp live in the static DataManager,
 * which is why they outlast closing the panel. Whether a reset is offered depends on the stored
 * stamp compared with the server's date, while claims need only the store.
 */
#include "lobby/quest_manager.h"

#include <gtest/gtest.h>

#include "engine/core/runner.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "lobby/main_ui_manager.h"
#include "lobby/mission_table.h"
#include "scenes/lobby/progress_panels.h"
#include "state/data_manager.h"
#include "state/quest_claims.h"
#include "state/time_manager.h"
#include "tests/state/scripted_server.h"

namespace lobby {
namespace {

using state::DataManager;
using state::PropertyId;

constexpr engine::Color kCompleted = engine::Color::FromBytes(123, 123, 123);
constexpr engine::Color kGrey = engine::Color::FromBytes(100, 100, 100);

// Goes through the same joiner that the tests use for claim text, so the format matches what is
// stored: Zeros(3) gives "0,0,0".
std::string Zeros(int n) {
    return state::JoinQuestClear(std::vector<std::int32_t>(static_cast<std::size_t>(n), 0));
}

class QuestBoard : public state::testing::ScriptedServer {
  protected:
    QuestBoard() {
        // The claim text is filled before the panel is built, so that a test starts with 100
        // unclaimed rows.
        DataManager::questClear(Zeros(100));
        engine::Transform& canvas = world.CreateObject("Canvas")->transform();
        auto* main = world.CreateObject("MainUIManager")->AddComponent<MainUIManager>();
        // Both balance texts are real components because the claim test reads the formatted totals
        // from them after paying.
        main->blueRubyText = world.CreateObject("blueRubyText")->AddComponent<engine::Text>();
        main->stoneText = world.CreateObject("stoneText")->AddComponent<engine::Text>();
        lobbyScreen = main;
        panel = scenes::BuildQuestPanel(world, canvas);
        board = panel->GetComponent<QuestManager>();
    }

    // Four frames are enough for the probe and the date request to be answered one after the
    // other, unless the server is told to hold its answers.
    void Open() {
        panel->SetActive(true);
        runner.RunFrames(4);
    }
    void Close() { panel->SetActive(false); }
    static void SetCounter(PropertyId id, std::int32_t v) { DataManager::Set(id, v); }
    std::string Label() const { return board->timeLabel->text; }
    bool ResetOffered() const { return board->resetBtn->interactable; }
    // The time of day is fixed at nine, yet the expected labels name midnight: the wait is counted
    // in calendar days, not in hours from the stamp.
    void Stamped(const std::string& date) {
        DataManager::missionDate(date);
        DataManager::missionTime("09:00:00");
    }

    // The world must be declared before the runner, which is built from a reference to it; members
    // are initialized in declaration order. The panel and board pointers refer to objects living
    // in this world.
    engine::World world;
    engine::HeadlessRunner runner{world};
    engine::Handle<MainUIManager> lobbyScreen;
    engine::Object* panel = nullptr;
    QuestManager* board = nullptr;
};

TEST_F(QuestBoard, RowsShowTheirCountersAgainstTheirGoals) {
    ServerAt("2020-07-05/13:45:10");
    SetCounter(PropertyId::quest1, 5000);  // exactly the goal
    SetCounter(PropertyId::quest2, 123);
    SetCounter(PropertyId::quest3, 99999);  // past the goal shows the goal
    SetCounter(PropertyId::quest20, 59);
    SetCounter(PropertyId::questMystic, 35);
    SetCounter(PropertyId::brVeryHardMission, 30);
    Open();
    struct Case {
        int row;
        const char* text;
        bool completed;
    };
    // One counter can feed several rows. With questMystic at 35, the goals 10, 20 and 30 are met
    // and show the goal itself, while the goals 40, 100, 110 and 150 still show 35. Row numbers
    // start at 0, so quest20 appears in row 19.
    const Case cases[] = {
        {0, "5000/5000", true}, {1, "123/5000", false}, {2, "5000/5000", true}, {19, "59/60", false},
        {40, "10/10", true},    {41, "20/20", true},    {42, "30/30", true},    {43, "35/40", false},
        {49, "35/100", false},  {55, "30/30", true},    {56, "35/110", false},  {60, "35/150", false},
        {27, "0/30", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(board->achieveArr[c.row]->text, c.text) << c.row;
        EXPECT_EQ(board->rewardBtn[c.row]->interactable, c.completed) << c.row;
        // Comparing the colour test with the flag checks both directions: a finished row must have
        // this colour and an unfinished one must not.
        EXPECT_EQ(board->achieveArr[c.row]->color == kCompleted, c.completed) << c.row;
    }
    // Slot 61 can be read but holds no button, so code that walks the array has to test an entry
    // before using it.
    EXPECT_FALSE(board->rewardBtn[61]);
}

TEST_F(QuestBoard, AClaimedRowShowsDoneAndStaysClosed) {
    ServerAt("2020-07-05/13:45:10");
    SetCounter(PropertyId::quest4, 5000);
    std::vector<std::int32_t> claims(100, 0);
    // Index 3 belongs to quest4. Its counter is at the goal, so only the claim can be what keeps
    // the button closed.
    claims[3] = 1;
    DataManager::questClear(state::JoinQuestClear(claims));
    for (bool english : {false, true}) {
        DataManager::isEnglish(english);
        // Painted red beforehand, so that finding white later proves that opening the panel
        // repaints the image.
        board->rewardBtn[3]->TargetImage()->color = engine::Color::Red();
        Open();
        EXPECT_EQ(board->getText[3]->text, english ? "Done" : "완료");
        EXPECT_EQ(board->rewardBtn[3]->TargetImage()->color, engine::Color::White());
        EXPECT_FALSE(board->rewardBtn[3]->interactable);
        Close();
    }
}

TEST_F(QuestBoard, AClaimPaysItsRowOnce) {
    ServerAt("2020-07-05/13:45:10");
    struct Case {
        int row;
        PropertyId counter;
        std::int32_t count;
        std::int64_t blueRuby, stones;
    };
    // Row 55 is given 31 against a goal of 30, which shows that a counter past its goal still pays
    // the single reward.
    const Case cases[] = {
        {0, PropertyId::quest1, 5000, 50, 0},
        {19, PropertyId::quest20, 60, 50, 0},
        {36, PropertyId::quest37, 30, 100, 500},
        {39, PropertyId::quest40, 30, 300, 30000},
        {55, PropertyId::brVeryHardMission, 31, 500, 100000},
        {60, PropertyId::questMystic, 150, 1000, 0},
    };
    DataManager::isEnglish(true);
    for (const Case& c : cases) SetCounter(c.counter, c.count);
    Open();
    for (const Case& c : cases) {
        // Balances are compared as differences around each press, because the rewards of earlier
        // rows are already in the store. The earned total has to rise by the same amount as the
        // blue ruby balance.
        const std::int64_t blue = DataManager::blueRuby(), earned = DataManager::earnBlueRuby();
        const std::int64_t stones = DataManager::mysticTicket();
        ASSERT_TRUE(board->rewardBtn[c.row]->Press()) << c.row;
        EXPECT_EQ(DataManager::blueRuby() - blue, c.blueRuby) << c.row;
        EXPECT_EQ(DataManager::earnBlueRuby() - earned, c.blueRuby) << c.row;
        EXPECT_EQ(DataManager::mysticTicket() - stones, c.stones) << c.row;
        EXPECT_FALSE(board->rewardBtn[c.row]->Press()) << c.row;  // taken once
        EXPECT_EQ(board->getText[c.row]->text, "Done");
        const auto claims = state::ParseQuestClear(DataManager::questClear());
        ASSERT_EQ(claims.size(), 100u);
        EXPECT_EQ(claims[static_cast<std::size_t>(c.row)], 1);
    }
    // A hundred one-digit entries and 99 separators make 199 characters, so claims replace digits
    // in place and the text does not grow.
    EXPECT_EQ(DataManager::questClear().size(), 199u);
    // The totals follow from the table: 50 + 50 + 100 + 300 + 500 + 1000 = 2,000 blue rubies, and
    // 500 + 30,000 + 100,000 = 130,500 stones.
    EXPECT_EQ(lobbyScreen->blueRubyText->text, "2,000");
    EXPECT_EQ(lobbyScreen->stoneText->text, "130,500");

    // Claims are remembered across openings of the panel.
    Close();
    Open();
    for (const Case& c : cases) EXPECT_FALSE(board->rewardBtn[c.row]->interactable) << c.row;
}

TEST_F(QuestBoard, AClaimIsRecordedEvenInADamagedShortClaimText) {
    // Three entries cannot hold index 39, so marking it has to extend the text to 100 entries
    // first. The method is called directly, without opening the panel, since it works on the store
    // alone.
    DataManager::questClear("0,0,0");
    board->SetClearData(39);
    const auto claims = state::ParseQuestClear(DataManager::questClear());
    ASSERT_EQ(claims.size(), 100u);
    EXPECT_EQ(claims[39], 1);
    board->SetClearData(-1);  // nothing to mark
    EXPECT_EQ(state::ParseQuestClear(DataManager::questClear()), claims);
}

TEST_F(QuestBoard, AFreshInstallationOffersTheResetOnceTheProbeAnswers) {
    ServerAt("2020-07-05/13:45:10");
    http->SetAnswer(state::testing::kProbeUrl, 404, "Not Found");  // any answer is reachable
    // No reset has been stamped in this test, so there is no earlier date from which to count
    // fifteen days.
    Open();
    EXPECT_TRUE(ResetOffered());
    EXPECT_EQ(board->resetText->color, engine::Color::White());
}

TEST_F(QuestBoard, TheResetStartsOverAndIsStampedWithTheServerDate) {
    ServerAt("2020-07-05/13:45:10");
    DataManager::isEnglish(true);
    SetCounter(PropertyId::quest1, 5000);
    SetCounter(PropertyId::questMystic, 77);
    SetCounter(PropertyId::csVeryHardMission, 12);
    const std::int64_t blue = DataManager::blueRuby();
    Open();
    ASSERT_TRUE(board->rewardBtn[0]->Press());
    // The reset works in two stages. The press itself clears the counters and claims and sets the
    // time to "Standby"; the date and time arrive only with the server's answer in later frames.
    // That is why the first group of checks runs before any frame does.
    ASSERT_TRUE(board->resetBtn->Press());

    // std::get throws if a counter is not held as a 32-bit integer, so the loop checks the type as
    // well as the zero. The size check after it notices a counter dropped from the list, which the
    // loop alone would miss.
    for (PropertyId counter : MissionCounters())
        EXPECT_EQ(std::get<std::int32_t>(DataManager::Get(counter)), 0);
    EXPECT_EQ(MissionCounters().size(), 47u);
    // A reset writes 200 entries, while the fixture starts with 100, so readers of this text
    // cannot count on one fixed length.
    EXPECT_EQ(DataManager::questClear(), Zeros(200));
    EXPECT_EQ(DataManager::missionTime(), "Standby");
    EXPECT_EQ(board->getText[0]->text, "Get");
    EXPECT_EQ(board->achieveArr[0]->text, "0/5000");
    EXPECT_FALSE(board->rewardBtn[0]->interactable);
    // The extra 50 is the reward of row 0, claimed before the reset.
    EXPECT_EQ(DataManager::blueRuby(), blue + 50);  // the reset pays nothing and takes nothing

    runner.RunFrames(4);
    EXPECT_EQ(DataManager::missionDate(), "2020-07-05");
    EXPECT_EQ(DataManager::missionTime(), "13:45:10");
    EXPECT_FALSE(ResetOffered());
    EXPECT_EQ(board->resetText->color, kGrey);
    EXPECT_EQ(Label(), "Can Reset after 2020-07-20 00:00:00");
}

TEST_F(QuestBoard, TheResetIsRefusedOnDayFourteenAndOfferedOnDayFifteen) {
    struct Case {
        const char* stamped;
        const char* today;
        bool offered;
        const char* label;
    };
    // From July 5, July 19 is day fourteen and July 20 is day fifteen. The December pair crosses a
    // year end. In the last case the server's date lies a year before the stamp, and the negative
    // difference must count as not yet due.
    const Case cases[] = {
        {"2020-07-05", "2020-07-05", false, "Can Reset after 2020-07-20 00:00:00"},
        {"2020-07-05", "2020-07-19", false, "Can Reset after 2020-07-20 00:00:00"},
        {"2020-07-05", "2020-07-20", true, ""},
        {"2020-12-25", "2021-01-08", false, "Can Reset after 2021-01-09 00:00:00"},
        {"2020-12-25", "2021-01-09", true, ""},
        {"2020-02-20", "2020-03-06", true, ""},  // leap year: 15 days on
        {"2020-07-05", "2019-07-05", false, "Can Reset after 2020-07-20 00:00:00"},
    };
    DataManager::isEnglish(true);
    for (const Case& c : cases) {
        ServerAt(std::string(c.today) + "/23:00:00");
        Stamped(c.stamped);
        // Cases that offer the reset expect an empty label, so text left by the preceding case has
        // to be cleared first.
        board->timeLabel->text = "";
        Open();
        EXPECT_EQ(ResetOffered(), c.offered) << c.stamped << " " << c.today;
        EXPECT_EQ(Label(), c.label) << c.stamped << " " << c.today;
        Close();
    }
}

TEST_F(QuestBoard, TheKoreanLabelPutsTheDateFirst) {
    // The language is not set here, so the test also relies on Korean being what a fresh store
    // uses.
    ServerAt("2020-07-10/08:00:00");
    Stamped("2020-07-05");
    Open();
    EXPECT_EQ(Label(), "2020-07-20 00:00:00이후 초기화 가능");
}

TEST_F(QuestBoard, AnUnreadableStampOffersTheResetInsteadOfLockingItForGood) {
    ServerAt("2020-07-10/08:00:00");
    Stamped("07/05/2020");
    Open();
    EXPECT_TRUE(ResetOffered());
}

TEST_F(QuestBoard, WithoutANetworkTheBoardStillShowsAndPays) {
    ServerDown();
    // This stamp is old enough for a reset, so a refused offer can only come from the failed
    // connection.
    Stamped("2020-01-01");
    SetCounter(PropertyId::quest7, 5000);
    for (bool english : {true, false}) {
        DataManager::isEnglish(english);
        Open();
        EXPECT_EQ(Label(), english ? "Network Error" : "네트워크 연결 실패");
        EXPECT_FALSE(ResetOffered());
        EXPECT_EQ(board->achieveArr[6]->text, "5000/5000");
        Close();
    }
    // Claiming needs no server answer: the counter, the claim and the balance are all in the
    // store.
    Open();
    const std::int64_t blue = DataManager::blueRuby();
    EXPECT_TRUE(board->rewardBtn[6]->Press());
    EXPECT_EQ(DataManager::blueRuby(), blue + 50);
}

TEST_F(QuestBoard, AResetIsNotStampedWithAnAnswerThatIsNotADate) {
    http->SetAnswer(state::testing::kProbeUrl, 200, "ok");
    http->SetAnswer(state::testing::kTimeUrl, 500, "<html>Internal Server Error</html>");
    // "Standby" is the state a reset leaves behind while it waits for its date. The probe succeeds
    // here, but the date request returns an error page, and that text must not end up in the
    // stamp.
    DataManager::missionTime("Standby");
    DataManager::missionDate("2020-01-01");
    DataManager::isEnglish(true);
    Open();
    EXPECT_EQ(DataManager::missionTime(), "Standby");
    EXPECT_EQ(DataManager::missionDate(), "2020-01-01");
    EXPECT_FALSE(ResetOffered());
    EXPECT_EQ(Label(), "Network Error");

    // A later good answer stamps it.
    ServerAt("2020-07-05/13:45:10");
    Close();
    Open();
    EXPECT_EQ(DataManager::missionDate(), "2020-07-05");
    EXPECT_EQ(DataManager::missionTime(), "13:45:10");
}

TEST_F(QuestBoard, AFailedDateFetchUsesTheDateReceivedEarlierInTheRun) {
    ServerAt("2020-07-20/10:00:00");
    runner.RunFrames(3);  // the service's own start-up fetch
    // Only the date request fails from here on, so the date kept from start-up decides: July 20 is
    // exactly fifteen days after the stamp.
    http->SetNetworkError(state::testing::kTimeUrl);
    Stamped("2020-07-05");
    Open();
    EXPECT_TRUE(ResetOffered());
}

TEST_F(QuestBoard, ClosingThePanelEndsItsPendingProbe) {
    ServerAt("2020-07-05/13:45:10");
    // The start-up fetch is finished first, so that holding answers catches only what the panel
    // itself requests.
    runner.RunFrames(3);
    http->SetHolding(true);
    // Open() is not used here because its frames would run before the panel is closed.
    panel->SetActive(true);
    Close();
    http->ReleaseAll();
    runner.RunFrames(3);
    EXPECT_FALSE(ResetOffered());  // the fresh-install offer never came
    http->SetHolding(false);
    // Opening again starts a new probe, so the one cut short leaves nothing behind that blocks
    // later offers.
    Open();
    EXPECT_TRUE(ResetOffered());
}

}  // namespace
}  // namespace lobby
