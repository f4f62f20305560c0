/*
 * Downloads a short text and activates a panel when the body equals the configured switch text.
 * Open only starts the routine, which waits for the fetch and then decides once.
 */
#include "services/debug_open.h"

#include "engine/core/object.h"
#include "engine/settings/settings.h"
#include "services/game_fetch.h"
#include "services/web_addresses.h"

namespace services {

DebugOpen::DebugOpen()
    : url(WebUrl("web.supportSwitchUrl", "/support.txt")),
      switchText(engine::CurrentSettings().GetString("support.switchText", "Q")) {}

void DebugOpen::Open() {
    StartRoutine(CheckNetWork());
}

engine::Routine DebugOpen::CheckNetWork() {
    GameFetch fetch = GameFetch::Start(url);
    const engine::WaitUntil fetched = fetch.Wait();
    co_await fetched;
    // An empty switch text is refused, since an empty body would equal it. A body of "Q" plus a
    // line break does not equal "Q".
    if (!fetch.Answered() || switchText.empty() || fetch.Body() != switchText) co_return;
    if (engine::Object* panel = ui.Get()) panel->SetActive(true);
}

const engine::MethodTable& DebugOpen::Methods() const {
    static const engine::MethodTable t =
        engine::MethodTable(&Behaviour::Methods()).Add("Open", &DebugOpen::Open);
    return t;
}

}  // namespace services
