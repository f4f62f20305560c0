/*
 * Fills the event panel from the UpEvent service whenever the panel is enabled, and replaces its
 * two headings once at start when the language is English. A multiplier of exactly 1 means no
 * event: its icon is hidden, but its number is still written.
 */
#include "services/event_ui.h"

#include "engine/text/number_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/up_event.h"
#include "state/data_manager.h"

namespace services {
namespace {
// A handle that yields no text is skipped, so a panel may leave some of its fields unset.
void Write(const engine::Handle<engine::Text>& target, std::string text) {
    if (engine::Text* t = target.Get()) t->text = std::move(text);
}
void SetShown(const engine::Handle<engine::Image>& icon, bool shown) {
    if (engine::Image* i = icon.Get()) i->SetEnabled(shown);
}
}  // namespace

void EventUI::OnStart() {
    if (!state::DataManager::isEnglish()) return;  // the panel's own texts are the Korean ones
    Write(eventTitle, "Events in progress");
    Write(fieldTitle, "Field Monster Reward");
}

void EventUI::OnEnable() {
    // Without the service (a run that did not start at the title) nothing is raised.
    const UpEvent* events = UpEvent::instance();
    const double crystal = events ? events->eventCrystal : 1.0;
    const float mystic = events ? events->eventMystic : 1.0f;
    const float cosmic = events ? events->eventCosmic : 1.0f;
    // One raised multiplier is enough to enable the shared field title, while each icon follows
    // its own value alone.
    auto showIfRaised = [this](bool raised, const engine::Handle<engine::Image>& icon) {
        if (raised)
            if (engine::Text* title = fieldTitle.Get()) title->SetEnabled(true);
        SetShown(icon, raised);
    };
    // Exact comparison works because 1 has an exact floating-point form. A value below 1, such as
    // 0.5, counts as raised too.
    showIfRaised(crystal != 1.0, crystalImg);
    showIfRaised(mystic != 1.0f, mysticImg);
    showIfRaised(cosmic != 1.0f, cosmicImg);
    Write(fieldCosmic, "x" + engine::FloatText(cosmic));
    Write(fieldCrystal, "x" + engine::DoubleText(crystal));
    Write(fieldMystic, "x" + engine::FloatText(mystic));
}

}  // namespace services
