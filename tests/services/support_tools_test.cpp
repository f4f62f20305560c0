/*
 * Covers the support tools: restoring a signed record from a paste, the switch that opens the
 * support panel, and the buttons that grant or reset progress. A restore runs from a typed paste
 * id through a download and a signature check to the player's totals, so a refusal shows up as an
 * unchanged crystal count. The signature ties together the record, the player and a restore id
 * that can be used once. Tests publish the scripted answer before they start the download, then
 * run frames to let it finish.
 */
#include <gtest/gtest.h>

#include "engine/crypto/base64.h"
#include "engine/crypto/ed25519.h"
#include "engine/crypto/hex.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/input_field.h"
#include "services/debug_open.h"
#include "services/debug_tst.h"
#include "services/debugging.h"
#include "services/support_signature.h"
#include "state/data_json.h"
#include "state/data_manager.h"
#include "tests/services/web_fixture.h"

namespace services {
namespace {

using state::DataManager;

// A key for tests only.
const engine::Bytes kSeed =
    engine::HexDecode("1f3c5e7092b4d6f80a2c4e6082a4c6e8f0123456789abcdeffedcba987654321").value();

// Derives the public half from the seed, so the configured key and the signatures made with that
// seed always belong together.
std::string PublicKeyBase64(const engine::Bytes& seed) {
    return engine::Base64Encode(engine::Ed25519PublicKey(seed).value());
}

class SupportTest : public testing::WebFixture {
  protected:
    SupportTest() {
        // Only the public key goes into the settings; signing uses the seed directly.
        Settings(R"({"support.publicKey": ")" + PublicKeyBase64(kSeed) + R"("})");
        SignIn();
    }

    // A support record granting 1000 crystals.
    static std::string MoneyRecord() {
        DataManager::DataJson r;
        r._crystal = 1000;
        r._cosmic = 7;
        r._restoreType = "Money";
        return state::RecordToText(r);
    }
    // Signed for the local player under a restore id of its own.
    std::string Signed(const std::string& record, const std::string& player = "local-player") {
        // The counter rises before use, so the first record of a test gets ticket-1, the next
        // ticket-2, and no two calls share an id.
        return SignRestoreRecord(record, player, "ticket-" + std::to_string(++restoreIds_), kSeed).value();
    }
    int restoreIds_ = 0;

    // Types the id and confirms; runs until the download is over.
    void RestoreFrom(const std::string& pasteId) {
        auto* restore = world.CreateObject("Debugging")->AddComponent<Debugging>();
        restore->inputText = world.CreateObject("inputText")->AddComponent<engine::InputField>();
        restore->inputText->SetText(pasteId);
        restore->Confirm();
        Frames(3);
    }
    void Publish(const std::string& pasteId, const std::string& text) {
        http->SetAnswer(At("/paste/" + pasteId + ".txt"), 200, text);
    }
};

TEST_F(SupportTest, ASignedRestoreIsAppliedAndAnUnsignedOrTamperedOneIsNot) {
    const std::string record = MoneyRecord();
    const std::string good = Signed(record);
    std::string tampered = good;
    // The replacement has the same length and leaves the signature line alone. Base64 has no '.',
    // so the match can only be in the record, and the text no longer fits its signature.
    tampered.replace(tampered.find("1000.0"), 6, "9000.0");
    const std::string otherKey =
        SignRestoreRecord(record, "local-player", "ticket-x", engine::Ed25519NewSeed().value()).value();
    // Without its line break, so that the cases below can use it alone or attach a different line
    // ending.
    const std::string firstLine = good.substr(0, good.find('\n'));
    // The first line of the old format, whose signature covered the record alone.
    const std::string oldFormat =
        "QXSIG1 " + engine::Base64Encode(engine::Ed25519Sign(kSeed, engine::AsBytes(record)).value()) + "\n" + record;
    std::string otherId = good;
    // The first call to Signed made this id ticket-1; all 8 characters are replaced, so the line
    // names an id that the signature does not cover.
    otherId.replace(otherId.find("ticket-"), 8, "ticket-0");
    struct Case {
        const char* what;
        std::string paste;
        bool applied;
    };
    // The order matters. The CR LF case carries the same signature and id as the good record and
    // is applied, so the case after it fails because ticket-1 is used up. The last case has a new
    // id and is applied again. A CR before the line break is tolerated, but an extra line break
    // after the record changes the signed text and is refused.
    const Case cases[] = {
        {"unsigned", record, false},
        {"tampered record", tampered, false},
        {"another key", otherKey, false},
        {"signature line only", firstLine, false},
        {"signature not Base64", "QXSIG2 ticket-9 ****\n" + record, false},
        {"old format", oldFormat, false},
        {"restore id changed", otherId, false},
        {"signed for another player", Signed(record, "someone-else"), false},
        {"blank after the record", good + "\n", false},
        {"CR LF after the signature line", firstLine + "\r\n" + record, true},
        {"the same restore again", good, false},
        {"signed", Signed(record), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the mark of an earlier grant. Otherwise a later "Money" record would be refused
        // for that reason and the case would not test its own paste.
        engine::Prefs().SetInt("restored", 0);
        DataManager::crystal(5);
        Publish("paste1", c.paste);
        RestoreFrom("paste1");
        // An applied record adds its 1000 to the 5 set above; a refused one leaves the 5.
        EXPECT_EQ(DataManager::crystal(), c.applied ? 1005.0 : 5.0);
    }
}

TEST_F(SupportTest, ARestoreNeedsASignedInPlayer) {
    NewRun();  // a new run that has not signed in yet
    Publish("paste1", Signed(MoneyRecord()));
    RestoreFrom("paste1");
    // A new run starts with 1000 crystals, so this means that nothing was granted.
    EXPECT_EQ(DataManager::crystal(), 1000.0);
    SignIn();
    RestoreFrom("paste1");
    // The same paste now works, 1000 + 1000, which shows that the attempt before signing in did
    // not use up its restore id.
    EXPECT_EQ(DataManager::crystal(), 2000.0);
}

TEST_F(SupportTest, WithoutAPublicKeyEveryRestoreIsRefused) {
    // The key is absent, empty or unusable in turn. The record itself is correctly signed, so the
    // refusal comes from the settings alone.
    for (const char* settings :
         {"{}", R"({"support.publicKey": ""})", R"({"support.publicKey": "c2hvcnQ="})"}) {
        Settings(settings);
        Publish("paste1", Signed(MoneyRecord()));
        RestoreFrom("paste1");
        EXPECT_EQ(DataManager::crystal(), 1000.0) << settings;
    }
}

TEST_F(SupportTest, OnlyAPlainPasteIdGoesIntoTheAddress) {
    for (const std::string& id : {std::string("../settings"), std::string(".."), std::string("a/b"),
                                  std::string(""), std::string("a b"), std::string("%2e%2e"),
                                  std::string("abc?x=1"), std::string(65, 'a'), std::string("paste\n")}) {
        SCOPED_TRACE(id);
        RestoreFrom(id);
        // The list covers all requests so far, so it stays empty only if no id in the loop has
        // caused a download.
        EXPECT_TRUE(http->RequestedUrls().empty());
    }
    // 64 characters is the longest id accepted; the loop above has shown that 65 is refused.
    Publish(std::string(64, 'Z'), Signed(MoneyRecord()));
    RestoreFrom(std::string(64, 'Z'));
    Publish("Ab_9-z", Signed(MoneyRecord()));
    RestoreFrom("Ab_9-z");
    ASSERT_EQ(http->RequestedUrls().size(), 2u);
    EXPECT_EQ(http->RequestedUrls()[1], At("/paste/Ab_9-z.txt"));
    EXPECT_EQ(DataManager::crystal(), 2000.0);  // the first grant only: a second "Money" is refused
}

TEST_F(SupportTest, APasteServiceElsewhereMustBeHttps) {
    // The empty suffix replaces the default ".txt", so the address is just the prefix followed by
    // the id.
    Settings(R"({"support.publicKey": ")" + PublicKeyBase64(kSeed) +
             R"(", "web.pasteUrlPrefix": "http://paste.example/raw/", "web.pasteUrlSuffix": ""})");
    EXPECT_EQ(Debugging::PasteUrl("abc"), "http://paste.example/raw/abc");
    // A valid signed record waits at this address, so only the refusal to fetch it can keep the
    // count at 1000.
    http->SetAnswer("http://paste.example/raw/abc", 200, Signed(MoneyRecord()));
    RestoreFrom("abc");
    EXPECT_TRUE(http->RequestedUrls().empty());
    EXPECT_EQ(DataManager::crystal(), 1000.0);
}

TEST_F(SupportTest, TheSwitchOpensThePanelOnlyOnItsExactText) {
    struct Case {
        const char* body;  // null: network error
        int status;
        bool opens;
    };
    // The body must equal "Q" with no trimming or change of case. The status is not considered: a
    // 404 with the right body still opens the panel.
    for (const Case& c :
         {Case{"Q", 200, true}, Case{"Q\n", 200, false}, Case{"q", 200, false}, Case{" Q", 200, false},
          Case{"QQ", 200, false}, Case{"", 200, false}, Case{"Q", 404, true}, Case{nullptr, 0, false}}) {
        SCOPED_TRACE(c.body ? c.body : "network error");
        if (c.body)
            http->SetAnswer(At("/support.txt"), c.status, c.body);
        else
            http->SetNetworkError(At("/support.txt"));
        // A new closed panel for each case, so one opened earlier cannot pass for a result of this
        // one.
        engine::Object* panel = world.CreateObject("support panel");
        panel->SetActive(false);
        auto* open = world.CreateObject("DebugOpen")->AddComponent<DebugOpen>();
        open->ui = panel;
        open->Open();
        Frames(3);
        EXPECT_EQ(panel->ActiveSelf(), c.opens);
    }
}

// Wires the buttons to a closed confirmation panel and a text. The world owns these objects, so a
// test that loads another scene must build them again.
class SupportButtonsTest : public testing::WebFixture {
  protected:
    SupportButtonsTest() {
        buttons = world.CreateObject("DebugTst")->AddComponent<DebugTst>();
        engine::Object* confirm = world.CreateObject("resetConfirm");
        confirm->SetActive(false);
        buttons->resetConfirmPanel = confirm;
        buttons->resetConfirmText = world.CreateObject("text")->AddComponent<engine::Text>();
    }
    DebugTst* buttons;
};

TEST_F(SupportButtonsTest, GrantsAndResets) {
    buttons->cry = 10;
    buttons->debugCosmic = 2;
    buttons->debugMystic = 3;
    buttons->input();
    // The starting 1000 plus the 10 granted; the earned counter on the next line holds the grant
    // alone.
    EXPECT_EQ(DataManager::crystal(), 1010.0);
    EXPECT_EQ(DataManager::earnCrystal(), 10.0);
    EXPECT_EQ(DataManager::cosmic(), 2);
    EXPECT_EQ(DataManager::earnCosmic(), 2);
    EXPECT_EQ(DataManager::mysticTicket(), 3);

    // A value other than 1000, to show that restore() raises the other boss counters but leaves
    // this one as it was.
    DataManager::worldBoss2VeryHardClear(4);
    buttons->restore();
    EXPECT_EQ(DataManager::worldBossClear(), 1000);
    EXPECT_EQ(DataManager::worldBoss2HardClear(), 1000);
    EXPECT_EQ(DataManager::worldBoss2VeryHardClear(), 4);
    EXPECT_EQ(DataManager::ruby(), 50'000'000);
    EXPECT_EQ(DataManager::cosmic(), 10'000'002);
    // Doubles of this size are 2048 apart, so adding 1010 rounds back and the expected value is
    // exactly 1e19.
    EXPECT_EQ(DataManager::crystal(), 1e19 + 1010.0);
    EXPECT_EQ(DataManager::criticalDamage(), 100'200);

    buttons->getsteel();
    EXPECT_EQ(DataManager::steel(), 5000);
    // Unlike the crystals and cosmic matter above, this steel does not count as earned.
    EXPECT_EQ(DataManager::earnSteel(), 0);
    buttons->resetSteel();
    EXPECT_EQ(DataManager::steel(), 0);

    buttons->getplasma();
    EXPECT_TRUE(DataManager::ownPlasmaSuit() && DataManager::ownPlasmaHelmet() &&
                DataManager::ownPlasmaRifle());
    // Set to a value other than 0 first, so that the reset has something to clear.
    DataManager::defEnterCount(3);
    buttons->reset();
    EXPECT_EQ(DataManager::defEnterCount(), 0);
    EXPECT_EQ(DataManager::worldBoss1EnterCount(), 0);
    EXPECT_EQ(DataManager::worldBoss2EnterCount(), 0);
    EXPECT_FALSE(DataManager::ownPlasmaSuit() || DataManager::ownPlasmaHelmet() ||
                 DataManager::ownPlasmaRifle());

    // Five below the limit, so a grant of more than five would overflow if it were simply added.
    DataManager::mysticTicket(std::numeric_limits<std::int64_t>::max() - 5);
    buttons->ticket();  // a total at its limit stays there
    EXPECT_EQ(DataManager::mysticTicket(), std::numeric_limits<std::int64_t>::max());
}

TEST_F(SupportButtonsTest, ResettingEverythingAsksFirstInTheLanguageOfTheGame) {
    // The reset loads the active scene again, so a scene that creates its own DataManager has to
    // be registered and loaded first.
    scenes.Register(1, "lobby",
                    [](engine::World& w) { w.CreateObject("DataManager")->AddComponent<DataManager>(); });
    world.LoadSceneNow(1);
    // Loading the scene removed the objects made by the fixture, so the buttons, panel and text
    // are built again.
    buttons = world.CreateObject("DebugTst")->AddComponent<DebugTst>();
    engine::Object* confirm = world.CreateObject("resetConfirm");
    confirm->SetActive(false);
    buttons->resetConfirmPanel = confirm;
    buttons->resetConfirmText = world.CreateObject("text")->AddComponent<engine::Text>();
    DataManager::crystal(5);
    DataManager::ownArmor(true);

    DataManager::isEnglish(false);
    buttons->ResetData();
    EXPECT_TRUE(confirm->ActiveSelf());
    EXPECT_EQ(buttons->resetConfirmText->text, "이 기기의 모든 진행 상황을 삭제할까요? 되돌릴 수 없습니다.");
    buttons->CancelResetData();
    EXPECT_FALSE(confirm->ActiveSelf());
    // A frame passes after cancelling to show that no reset was left waiting.
    Frames(1);
    EXPECT_EQ(DataManager::crystal(), 5.0);

    DataManager::isEnglish(true);
    buttons->ResetData();
    EXPECT_EQ(buttons->resetConfirmText->text, "Delete all progress on this device? This cannot be undone.");
    buttons->ConfirmResetData();
    // The reload takes effect in this frame; the values below are the defaults of a new game.
    Frames(1);
    EXPECT_EQ(world.ActiveSceneIndex(), 1);
    EXPECT_EQ(DataManager::crystal(), 1000.0);
    EXPECT_FALSE(DataManager::ownArmor());
    EXPECT_EQ(DataManager::worldBoss1EnterCount(), 5);
    EXPECT_EQ(DataManager::questClear().size(), 399u);  // the reloaded scene started afresh
}

}  // namespace
}  // namespace services
