#include "services/play_cloud_data_manager.h"

#include <gtest/gtest.h>

#include "engine/prefs/memory_preference_store.h"
#include "engine/ui/text.h"

#include "engine/prefs/prefs.h"
#include "state/data_json.h"
#include "tests/state/cloud_fixture.h"

namespace services {
namespace {

using engine::GameServicesOperation;
using engine::GameServicesStatus;
using state::DataManager;

class CloudSaveTest : public state::testing::CloudFixture {
  protected:
    // Registers empty scenes for the lobby and the two arenas. The tests look only at which index
    // is active, so the scenes need no content.
    CloudSaveTest() {
        for (int index : {0, 11, 21})
            scenes.Register(index, "scene" + std::to_string(index), [](engine::World&) {});
    }
    PlayCloudDataManager& Transport() { return *PlayCloudDataManager::Instance(); }
    // What the saved game holds, read through a transport of its own.
    std::optional<std::string> CloudText() {
        // The callback writes to these locals by reference, so the load has to finish within the
        // frames run here, before the function returns. A load that fails or never calls back
        // gives no value, which differs from an empty save.
        std::optional<std::string> text;
        bool ok = false;
        auto* reader = world.CreateObject("reader")->AddComponent<PlayCloudDataManager>();
        reader->LoadFromCloud([&](const std::string& data, bool read) {
            text = data;
            ok = read;
        });
        Frames(4);
        // The extra reader is removed and a frame is run, so that it does not linger beside the
        // test's own transport.
        world.Destroy(&reader->object());
        Frames(1);
        return ok ? text : std::nullopt;
    }
};

TEST_F(CloudSaveTest, ALobbySaveCommitsTheRecordAndShowsSuccess) {
    SignIn();
    DataManager::crystal(4321);
    engine::Prefs().SetInt("saveKey", 0);
    Save();
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(lobby->saveLoadText->text, "Saving..");
    // The save is still open when the call returns; the overlay and this flag hold until the
    // platform has answered.
    EXPECT_TRUE(Transport().isProcessing);
    Frames(3);
    EXPECT_FALSE(Transport().isProcessing);
    EXPECT_TRUE(Shown(lobby->saveSuccess));
    EXPECT_FALSE(Shown(lobby->saveFail));
    EXPECT_FALSE(OverlayShown());
    // Nothing has changed the state since the save, so a record built now must match the stored
    // text exactly.
    EXPECT_EQ(CloudText(), state::RecordToText(state::BuildRecord()));
}

TEST_F(CloudSaveTest, AVeryHardSaveHandsOverToItsArena) {
    for (auto [saveKey, arena] : {std::pair{1, 11}, std::pair{2, 21}}) {
        SCOPED_TRACE(saveKey);
        // The first round ends in scene 11, so the second has to return to the lobby scene and set
        // up its objects again.
        world.LoadSceneNow(0);
        StartScene();
        world.CreateObject("MainUIManager")->AddComponent<lobby::MainUIManager>();
        SignIn();
        DataManager::worldBoss1EnterCount(3);
        DataManager::worldBoss2EnterCount(3);
        engine::Prefs().SetInt("saveKey", saveKey);
        Save();
        Frames(4);
        EXPECT_EQ(world.ActiveSceneIndex(), arena);
        // A successful hand-over resets the key to 0 and leaves both entry counters at 3, in
        // contrast to a failed save.
        EXPECT_EQ(engine::Prefs().GetInt("saveKey", -1), 0);
        EXPECT_EQ(DataManager::worldBoss1EnterCount(), 3);
        EXPECT_EQ(DataManager::worldBoss2EnterCount(), 3);
    }
}

TEST_F(CloudSaveTest, EveryFailedSaveShowsTheFailureAndGivesTheEntryBack) {
    enum class Fault { SignedOut, Unreachable, OpenFails, CommitFails };
    // Four faults, three keys and two counts make 24 combinations in one world, so each starts by
    // clearing the previous fault and restoring the network.
    for (Fault fault : {Fault::SignedOut, Fault::Unreachable, Fault::OpenFails, Fault::CommitFails}) {
        for (int saveKey : {0, 1, 2}) {
            for (std::int32_t count : {3, 0}) {
                SCOPED_TRACE(testing::Message() << "fault " << static_cast<int>(fault) << " saveKey "
                                                << saveKey << " count " << count);
                platform->ClearFailures();
                reachability->SetReachable(true);
                if (fault == Fault::SignedOut)
                    platform->SignOut();
                else
                    SignIn();
                if (fault == Fault::Unreachable) reachability->SetReachable(false);
                if (fault == Fault::OpenFails)
                    platform->InjectFailure(GameServicesOperation::OpenSavedGame,
                                            GameServicesStatus::NetworkError);
                if (fault == Fault::CommitFails)
                    platform->InjectFailure(GameServicesOperation::CommitSavedGame,
                                            GameServicesStatus::TimedOut);
                // A panel left showing by the previous combination would otherwise satisfy the
                // check for the failure.
                HidePanels();
                const int scene = world.ActiveSceneIndex();
                DataManager::worldBoss1EnterCount(count);
                DataManager::worldBoss2EnterCount(count);
                engine::Prefs().SetInt("saveKey", saveKey);

                Save();
                Frames(4);

                EXPECT_TRUE(Shown(lobby->saveFail));
                EXPECT_FALSE(Shown(lobby->saveSuccess));
                EXPECT_FALSE(OverlayShown());
                EXPECT_FALSE(Transport().isProcessing);
                EXPECT_EQ(world.ActiveSceneIndex(), scene);
                EXPECT_EQ(engine::Prefs().GetInt("saveKey", -1), saveKey);
                // Giving an entry back lowers the counter by one but not below zero: 3 becomes 2,
                // and 0 stays 0. Only the boss named by the key is touched, so key 1 gives 2 and
                // 3, and key 0 leaves both at 3.
                const std::int32_t spent = count > 0 ? count - 1 : 0;
                EXPECT_EQ(DataManager::worldBoss1EnterCount(), saveKey == 1 ? spent : count);
                EXPECT_EQ(DataManager::worldBoss2EnterCount(), saveKey == 2 ? spent : count);
                // A save found signed out starts the sign-in.
                if (fault == Fault::SignedOut) {
                    EXPECT_TRUE(platform->IsSignedIn());
                }
            }
        }
    }
}

TEST_F(CloudSaveTest, ProgressThatCouldNotBeReadNeverReplacesTheCloudSave) {
    SignIn();
    DataManager::crystal(777);
    Save();
    Frames(3);
    // Remembers the good save, to compare with what the cloud holds after the refused one.
    const std::optional<std::string> good = CloudText();
    ASSERT_TRUE(good);
    // The next run cannot read its store and plays on a stand-in at the defaults.
    auto readable = engine::InstallPreferenceStore(std::make_unique<engine::MemoryPreferenceStore>(true));
    // Set after the store was replaced, because the wording of the reason is compared in English
    // below.
    DataManager::isEnglish(true);
    lobby->saveFailReason = world.CreateObject("saveFailReason")->AddComponent<engine::Text>();
    HidePanels();
    Save();
    Frames(3);
    EXPECT_TRUE(Shown(lobby->saveFail));
    EXPECT_FALSE(OverlayShown());
    EXPECT_NE(lobby->saveFailReason->text.find("cloud save was kept"), std::string::npos);
    EXPECT_EQ(CloudText(), good);
    Load();  // the load stays open: the player restores from the cloud
    Frames(4);
    EXPECT_TRUE(Shown(lobby->loadSuccess));
    EXPECT_EQ(DataManager::crystal(), 777.0);
}

TEST_F(CloudSaveTest, ASaveMadeInOneRunLoadsInTheNext) {
    SignIn();
    DataManager::crystal(98765);
    DataManager::ownMechSuit(true);
    DataManager::questClear("1,0,1");
    Save();
    Frames(3);
    ASSERT_TRUE(Shown(lobby->saveSuccess));

    // The next run: a new platform client on the same saved state, a wiped store, a new transport.
    world.Destroy(&Transport().object());
    Frames(1);
    NewRun();
    // With the local store empty, the values checked at the end can only have come from the cloud.
    engine::Prefs().DeleteAll();
    StartScene();
    SignIn();
    Load();
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(lobby->saveLoadText->text, "Loading..");
    Frames(4);
    EXPECT_TRUE(Shown(lobby->loadSuccess));
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(DataManager::crystal(), 98765.0);
    EXPECT_TRUE(DataManager::ownMechSuit());
    EXPECT_EQ(DataManager::questClear(), "1,0,1");
}

TEST_F(CloudSaveTest, ALoadWhileTheTransportIsBusyIsRefused) {
    SignIn();
    DataManager::crystal(777);
    Save();
    Frames(3);
    // Differs from the saved 777, so it is visible whether and when a load has been applied.
    DataManager::crystal(5);
    HidePanels();

    Load();
    ASSERT_TRUE(Transport().isProcessing);
    // The refusal comes at once, without a frame in between, and must neither change the crystals
    // nor cancel the load already under way.
    Load();
    EXPECT_TRUE(Shown(lobby->loadFail));
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(DataManager::crystal(), 5.0);

    Frames(4);  // the first load goes on and applies its record
    EXPECT_TRUE(Shown(lobby->loadSuccess));
    EXPECT_EQ(DataManager::crystal(), 777.0);
}

TEST_F(CloudSaveTest, ALoadThatCannotReadChangesNothing) {
    struct Case {
        const char* what;
        // Run after the reset at the top of the loop, so a case breaks only its own condition.
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"signed out", [&] { platform->SignOut(); }},
        {"unreachable", [&] { reachability->SetReachable(false); }},
        {"open fails",
         [&] {
             platform->InjectFailure(GameServicesOperation::OpenSavedGame, GameServicesStatus::InternalError);
         }},
        {"read fails",
         [&] {
             platform->InjectFailure(GameServicesOperation::ReadSavedGame, GameServicesStatus::NetworkError);
         }},
        {"never saved", [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes what the previous case arranged. The last case arranges nothing and depends on no
        // save having been made in this test; the lobby has to report that as a failed load.
        platform->ClearFailures();
        reachability->SetReachable(true);
        SignIn();
        c.arrange();
        HidePanels();
        DataManager::crystal(5);
        Load();
        Frames(4);
        EXPECT_TRUE(Shown(lobby->loadFail));
        EXPECT_FALSE(Shown(lobby->loadSuccess));
        EXPECT_FALSE(OverlayShown());
        EXPECT_FALSE(Transport().isProcessing);
        EXPECT_EQ(DataManager::crystal(), 5.0);
    }
}

TEST_F(CloudSaveTest, TheLoadActionRunsOnceWithWhatTheInstanceHolds) {
    SignIn();
    int calls = 0;
    std::string seen;
    bool read = false;
    auto action = [&](const std::string& data, bool ok) {
        ++calls;
        seen = data;
        read = ok;
    };
    // Nothing saved yet: the read succeeds with no bytes and the held text (empty) is handed over.
    Transport().LoadFromCloud(action);
    Frames(4);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(read);
    EXPECT_EQ(seen, "");

    // A failed open still ends the load once, reported as not read.
    platform->InjectFailure(GameServicesOperation::OpenSavedGame, GameServicesStatus::NetworkError);
    Transport().LoadFromCloud(action);
    Frames(4);
    // A second call, not a third: the failed open reports back exactly once and also frees the
    // transport.
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(read);
    EXPECT_FALSE(Transport().isProcessing);

    // Signed out: refused, the action never runs.
    platform->ClearFailures();
    platform->SignOut();
    Transport().LoadFromCloud(action);
    Frames(4);
    // The count stays at 2, so a caller cannot rely on the action to learn of a refusal; the
    // lobby's panel shows it.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(Shown(lobby->loadFail));
}

}  // namespace
}  // namespace services
