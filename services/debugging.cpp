#include "services/debugging.h"

#include "engine/log.h"
#include "engine/settings/settings.h"
#include "engine/ui/input_field.h"
#include "services/game_fetch.h"
#include "services/support_signature.h"
#include "services/web_addresses.h"
#include "state/data_manager.h"

namespace services {

std::optional<std::string> Debugging::PasteUrl(const std::string& pasteId) {
    if (!IsValidPasteId(pasteId)) return std::nullopt;
    return WebUrl("web.pasteUrlPrefix", "/paste/") + pasteId +
           engine::CurrentSettings().GetString("web.pasteUrlSuffix", ".txt");
}

void Debugging::Confirm() {
    StartRoutine(CheckNetWork());
}

engine::Routine Debugging::CheckNetWork() {
    const std::string pasteId = inputText ? inputText->GetText() : std::string();
    std::optional<std::string> address = PasteUrl(pasteId);
    if (!address) {
        engine::LogWarning("Support restore: not a paste id");
        co_return;
    }
    GameFetch fetch = GameFetch::Start(*address);
    const engine::WaitUntil fetched = fetch.Wait();
    co_await fetched;
    if (!fetch.Answered() || fetch.Body().empty()) co_return;
    std::optional<std::string> record = VerifiedRestoreRecord(fetch.Body());
    if (!record) {
        engine::LogWarning("Support restore refused: no valid support signature");
        co_return;
    }
    state::DataManager::Restore(*record);
}

const engine::MethodTable& Debugging::Methods() const {
    static const engine::MethodTable t =
        engine::MethodTable(&Behaviour::Methods()).Add("Confirm", &Debugging::Confirm);
    return t;
}

}  // namespace services
