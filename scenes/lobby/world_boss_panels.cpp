// The lobby's two world-boss entry panels, each named after its component's fields, with the
// daily entry reset that runs each time a panel opens.
#include "bosses/daily_entry_reset.h"
#include "bosses/world_boss_enter_manager.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/lobby/progress_widgets.h"
#include "scenes/lobby/world_boss_panels.h"
#include "scenes/scene_index.h"
#include "scenes/scene_parts.h"
#include "state/time_manager.h"

namespace scenes {

namespace {

using namespace progress;
using engine::Object;
using Panel = bosses::WorldBossEntryPanel;

// Returns the component, not the object, so that the result can go straight into an image field.
engine::Image* AddImage(engine::World& w, const std::string& name, engine::Transform& parent) {
    return Element(w, name, parent)->AddComponent<engine::Image>();
}

// An element the scene shows only with the Normal page at first.
Object* Part(engine::World& w, const std::string& name, engine::Transform& parent, bool shown) {
    Object* o = Element(w, name, parent);
    o->SetActive(shown);
    return o;
}

// The method is looked up by its name as text, so the panel type has to offer a handler spelled
// exactly like this string.
void Bind(engine::World& w, const char* name, engine::Transform& parent, Panel& panel, const char* method) {
    AddButton(w, name, parent)->onClick.AddBinding(panel, method);
}

// What both panels hold, under `root`.
void BuildPanel(engine::World& w, Object& root, Panel& panel, const char* clearCountName, const char* title) {
    engine::Transform& r = root.transform();
    AddText(w, "title", r, title);
    panel.clearCountText = AddText(w, clearCountName, r, "");
    panel.normalImg = AddImage(w, "normalImg", r);
    panel.hardImg = AddImage(w, "hardImg", r);
    // This turns off the picture component and leaves its object active, unlike the drop and
    // reward parts below, whose whole objects are inactive.
    panel.hardImg->SetEnabled(false);
    panel.veryHardImg = AddImage(w, "veryHardImg", r);
    panel.veryHardImg->SetEnabled(false);
    panel.enterCondition = AddText(w, "enterCondition", r, "");
    // The drop panels and the first-clear rewards each come as a set of three with just the Normal
    // one shown. This has to agree with the enabled normalImg and the "Normal" difficulty text, or
    // the panel would open on a mixed page.
    panel.normalDropItemPanel = Part(w, "normalDropItemPanel", r, true);
    panel.hardDropItemPanel = Part(w, "hardDropItemPanel", r, false);
    panel.veryHardItemPanel = Part(w, "veryHardItemPanel", r, false);
    panel.difficulty = AddText(w, "difficulty", r, "Normal");
    panel.normalFirstClearReward = Part(w, "normalFirstClearReward", r, true);
    panel.hardFirstClearReward = Part(w, "hardFirstClearReward", r, false);
    panel.veryHardFirstClearReward = Part(w, "veryHardFirstClearReward", r, false);
    // The refusal box has a closeBtn of its own that hides the box, while the closeBtn added last
    // under the root hides the whole panel. The two share a name but have different parents.
    Object* refusal = HiddenPanel(w, "CantEnterMessage", r);
    AddText(w, "text", refusal->transform(), "입장 조건을 만족하지 않습니다");
    AddPanelSwitch(w, "closeBtn", refusal->transform(), *refusal, false);
    panel.CantEnterMessage = refusal;
    Object* stone = Part(w, "needStone", r, false);
    panel.needStone = stone;
    panel.needStoneText = AddText(w, "needStoneText", stone->transform(), "");
    Object* boost = Part(w, "boostPanel", r, false);
    panel.boostPanel = boost;
    engine::Transform& b = boost->transform();
    // The boost starts at 1, and the ruby, blue ruby and golden box texts stay empty until
    // something writes them.
    panel.boostNumText = AddText(w, "boostNumText", b, "1");
    panel.rubyText = AddText(w, "rubyText", b, "");
    panel.blueRubyText = AddText(w, "blueRubyText", b, "");
    panel.goldenBoxText = AddText(w, "goldenBoxText", b, "");
    Bind(w, "MultipleDown", b, panel, "MultipleDown");
    Bind(w, "MultipleUp", b, panel, "MultipleUp");
    panel.enterCount = AddText(w, "enterCount", r, "");
    panel.enterCount->SetEnabled(false);
    Bind(w, "Prev", r, panel, "Prev");
    Bind(w, "Next", r, panel, "Next");
    Bind(w, "LoadScene", r, panel, "LoadScene");
    AddPanelSwitch(w, "closeBtn", r, root, false);
}

// One owned mark per drop: the text, hidden until the drop is owned, and the item's picture.
void Mark(engine::World& w, engine::Transform& items, engine::Handle<engine::Text>& mark,
          engine::Handle<engine::Image>& image, const char* markName, const char* imageName) {
    // The picture comes first because the mark is placed under it. The mark's text is disabled on
    // its own, so the picture stays visible for a drop that is not owned.
    image = AddImage(w, imageName, items);
    mark = AddText(w, markName, image->transform(), "보유중");
    mark->SetEnabled(false);
}

}  // namespace

// Expands to one Mark call for each entry of a drop list. It relies on local variables called w,
// items and panel at the place of use. The object names are made from the field names, so a field
// and its element cannot drift apart.
#define QX_DROP_ELEMENTS(flag, mark, image) Mark(w, items, panel->mark, panel->image, #mark, #image);

// Each panel is built in its own block, so both can use the names P, root, panel and items, and
// the drop macro picks up the ones of its own block.
void BuildWorldBossPanels(engine::World& w, engine::Transform& canvas) {
    state::TimeManager::EnsureExists(w);
    {
        using P = bosses::WorldBossEnterManager;
        Object* root = HiddenPanel(w, "worldBossPanel", canvas);
        // The pointer keeps the concrete type because the drop macro reaches fields of that class,
        // while BuildPanel needs just the shared WorldBossEntryPanel side.
        auto* panel = root->AddComponent<P>();
        panel->index = kCommandShipArena;
        root->AddComponent<bosses::WorldBossEnterReset>();
        BuildPanel(w, *root, *panel, "clearCountText", "커맨드 쉽");
        engine::Transform& items = Element(w, "dropItems", root->transform())->transform();
        QX_COMMAND_SHIP_DROPS(QX_DROP_ELEMENTS)
        AddText(w, "text", AddPanelSwitch(w, "worldBossMenu", canvas, *root, true)->transform(), "커맨드 쉽");
    }
    {
        using P = bosses::WorldBos2EnterManager;
        Object* root = HiddenPanel(w, "worldBoss2Panel", canvas);
        auto* panel = root->AddComponent<P>();
        panel->index = kBattleRoidArena;
        root->AddComponent<bosses::EnterReset>();
        // The second panel names its clear count element "clearCount" where the first uses
        // "clearCountText", which is why BuildPanel takes that name as an argument.
        BuildPanel(w, *root, *panel, "clearCount", "배틀로이드");
        engine::Transform& items = Element(w, "dropItems", root->transform())->transform();
        QX_BATTLE_ROID_DROPS(QX_DROP_ELEMENTS)
        AddText(w, "text", AddPanelSwitch(w, "worldBoss2Menu", canvas, *root, true)->transform(), "배틀로이드");
    }
}

#undef QX_DROP_ELEMENTS

QX_SCENE_PART("lobby", BuildWorldBossPanels);

}  // namespace scenes
