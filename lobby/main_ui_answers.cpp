/*
 * Keeps the lobby screen in step with the stored state and with cloud saves. On creation the
 * manager subscribes to the state events, and its handlers run later, when an event is raised. The
 * property events carry only an id, so the handlers read the current value back from DataManager.
 * Each handler first asks Answers() and does nothing when that is false.
 */
#include "lobby/main_ui_manager.h"
#include "services/gpgs_manager.h"
#include "state/data_manager.h"
#include "state/state_events.h"

namespace lobby {

using state::CloudStep;
using state::DataManager;
using state::PropertyId;

// The handlers capture a bare this, so no subscription may outlive the manager; answers_ holds
// what Subscribe returns.
void MainUIManager::OnCreate() {
    m_instance.Set(this);
    // The upgrade prices are shown as stored, after every write of one.
    answers_.push_back(state::PropertyWritten().Subscribe([this](PropertyId id) {
        if (!Answers()) return;
        if (id == PropertyId::hpCost) UpdateHpCostText(DataManager::hpCost());
        if (id == PropertyId::atkCost) UpdateAtkCostText(DataManager::atkCost());
        if (id == PropertyId::defCost) UpdateDefCostText(DataManager::defCost());
        if (id == PropertyId::atkSpeedCost) UpdateAtkSpeedCostText(DataManager::atkSpeedCost());
        if (id == PropertyId::rangeCost) UpdateRangeCostText(DataManager::rangeCost());
        if (id == PropertyId::walkSpdCost) UpdateWalkCostText(DataManager::walkSpdCost());
    }));
    // Held amounts repaint on request, not on write: after changing crystal, a RefreshRequested
    // for it is needed for this handler to update the text.
    answers_.push_back(state::RefreshRequested().Subscribe([this](PropertyId id) {
        if (!Answers()) return;
        if (id == PropertyId::crystal) UpdateCrystalText(DataManager::crystal());
        if (id == PropertyId::cosmic) UpdateCosmicText(DataManager::cosmic());
        if (id == PropertyId::ruby) UpdateRubyText(DataManager::ruby());
        if (id == PropertyId::blueRuby) UpdateBlueRubyText(DataManager::blueRuby());
        if (id == PropertyId::mysticTicket) UpdateStoneText(DataManager::mysticTicket());
        if (id == PropertyId::steel) UpdateSteelText(DataManager::steel());
    }));
    answers_.push_back(state::RefreshAllRequested().Subscribe([this] {
        if (Answers()) InitializeStat();
    }));
    answers_.push_back(state::CloudProgress().Subscribe([this](CloudStep step) {
        if (!Answers()) return;
        // Cases that break go on to hide the save and load screen below; cases that return leave
        // it alone. SaveShown and LoadShown must return, or the screen they have just opened would
        // close at once.
        switch (step) {
            case CloudStep::SaveShown:
                SaveScreen();
                return;
            case CloudStep::LoadShown:
                LoadScreen();
                return;
            case CloudStep::Saved:
                saveSuccessUI();
                break;
            case CloudStep::SaveFailed:
                ShowSaveFailReason("");
                saveFailUI();
                break;
            case CloudStep::SaveRefusedUnreadableStore:
                ShowSaveFailReason(DataManager::isEnglish()
                                       ? "The progress on this device could not be read, so your cloud save "
                                         "was kept as it is. Load it to get your progress back."
                                       : "이 기기의 진행 상황을 읽을 수 없어 클라우드 저장을 그대로 "
                                         "두었습니다. 불러오기로 진행 상황을 되찾으세요.");
                saveFailUI();
                break;
            case CloudStep::Loaded:
                // The loaded values are painted before success is announced.
                InitializeStat();
                loadSuccessUI();
                break;
            case CloudStep::LoadFailed:
                loadFailUI();
                break;
            // Reported like LoadFailed, but without hiding the screen afterwards.
            case CloudStep::RestoreRefused:
                loadFailUI();
                return;
        }
        HideSaveLoadScreen();
    }));
    answers_.push_back(services::GPGSManager::AchievementUIOpening().Subscribe([this] {
        if (Answers()) SendDataToLeaderBoard();
    }));
}

}  // namespace lobby
