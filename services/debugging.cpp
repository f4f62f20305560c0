/*
 * Turns a typed paste id into an address, downloads the text and hands its verified record to
 * DataManager::Restore. Confirm starts the routine, and each failed check ends it early. Game
 * state is therefore touched only after the id, the answer, the player, the signature and the
 * repeat check have passed, in that order.
 */
#include "services/debugging.h"

#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/services/game_services.h"
#include "engine/settings/settings.h"
#include "engine/ui/input_field.h"
#include "services/game_fetch.h"
#include "services/support_signature.h"
#include "services/web_addresses.h"
#include "state/data_manager.h"

namespace services {

// The id is checked before it is joined to the address, so refused text never becomes part of a
// request. With the default settings an accepted id sits between "/paste/" and ".txt".
std::optional<std::string> Debugging::PasteUrl(const std::string& pasteId) {
    if (!IsValidPasteId(pasteId)) return std::nullopt;
    return WebUrl("web.pasteUrlPrefix", "/paste/") + pasteId +
           engine::CurrentSettings().GetString("web.pasteUrlSuffix", ".txt");
}

void Debugging::Confirm() {
    StartRoutine(CheckNetWork());
}

engine::Routine Debugging::CheckNetWork() {
    // Read before the first wait, so edits to the field during the download do not affect this
    // restore.
    const std::string pasteId = inputText ? inputText->GetText() : std::string();
    std::optional<std::string> address = PasteUrl(pasteId);
    if (!address) {
        engine::LogWarning("Support restore: not a paste id");
        co_return;
    }
    GameFetch fetch = GameFetch::Start(*address);
    const engine::WaitUntil fetched = fetch.Wait();
    co_await fetched;
    // An error status still counts as an answer, so a non-empty error page gets past this line and
    // has to be stopped by the signature check.
    if (!fetch.Answered() || fetch.Body().empty()) co_return;
    // A restore is signed for one player: without a signed-in player nothing can be checked.
    const std::string player = engine::platform::gameServices().PlayerId();
    if (player.empty()) {
        engine::LogWarning("Support restore refused: no player is signed in");
        co_return;
    }
    std::optional<SignedRestore> restore = VerifiedRestore(fetch.Body(), player);
    if (!restore) {
        engine::LogWarning("Support restore refused: no valid support signature for this player");
        co_return;
    }
    // A restore id is good for one use: the mark written at the end of this routine is what this
    // test finds on a later attempt.
    if (IsRestoreApplied(restore->restoreId)) {
        engine::LogWarning("Support restore refused: " + restore->restoreId + " was applied already");
        co_return;
    }
    // Both written in this frame, so one commit holds the restore and its mark.
    state::DataManager::Restore(restore->record);
    MarkRestoreApplied(restore->restoreId);
}

const engine::MethodTable& Debugging::Methods() const {
    static const engine::MethodTable t =
        engine::MethodTable(&Behaviour::Methods()).Add("Confirm", &Debugging::Confirm);
    return t;
}

}  // namespace services
