// The battle HUD's widgets by field name, so that scripted runs address them as the HUD names
// them ("InGameUIManager.crystalText").
#include "battle/in_game_ui_manager.h"
#include "engine/core/component_types.h"

namespace battle {
namespace {

using H = InGameUIManager;

// Each entry pairs a name with a pointer to a member, so the table holds no HUD object and serves
// whichever one it is applied to. The members must be public, as this is a free function. Renaming
// a member stops the build here, but a changed string does not: it only fails the runs that ask
// for the old name. Existing strings therefore have to stay as they are, spellings such as
// "missionPenel1" included. A widget that is not listed, such as `extractorBuffImg` or
// `MacroPreventBack`, has no name in this table.
const engine::FieldTable& HudFields() {
    static const engine::FieldTable t = engine::FieldTable()
                                            .Add("crystalText", &H::crystalText)
                                            .Add("cosmicText", &H::cosmicText)
                                            .Add("rubyText", &H::rubyText)
                                            .Add("blueText", &H::blueText)
                                            .Add("stoneText", &H::stoneText)
                                            .Add("steelText", &H::steelText)
                                            .Add("hpText", &H::hpText)
                                            .Add("hpSlider", &H::hpSlider)
                                            .Add("damageToggle", &H::damageToggle)
                                            .Add("particleToggle", &H::particleToggle)
                                            .Add("joystickToggle", &H::joystickToggle)
                                            .Add("quickMenuToggle", &H::quickMenuToggle)
                                            .Add("missionToggle", &H::missionToggle)
                                            .Add("toggle", &H::toggle)
                                            .Add("bossAttackToggle", &H::bossAttackToggle)
                                            .Add("joystick", &H::joystick)
                                            .Add("quickRestart", &H::quickRestart)
                                            .Add("quickLobby", &H::quickLobby)
                                            .Add("missionBoard", &H::missionBoard)
                                            .Add("vibeOnBtn", &H::vibeOnBtn)
                                            .Add("vibeOffBtn", &H::vibeOffBtn)
                                            .Add("muteOnBtn", &H::muteOnBtn)
                                            .Add("muteOffBtn", &H::muteOffBtn)
                                            .Add("boostBtn", &H::boostBtn)
                                            .Add("turretBtn", &H::turretBtn)
                                            .Add("healBtn", &H::healBtn)
                                            .Add("buffObject", &H::buffObject)
                                            .Add("MacroPreventUI", &H::MacroPreventUI)
                                            .Add("gameoverUI", &H::gameoverUI)
                                            .Add("toolTip", &H::toolTip)
                                            .Add("toolTipText", &H::toolTipText)
                                            .Add("missionPenel1", &H::missionPenel1)
                                            .Add("missionPenel2", &H::missionPenel2)
                                            .Add("missionText1", &H::missionText1)
                                            .Add("missionText2", &H::missionText2)
                                            .Add("missionNumText1", &H::missionNumText1)
                                            .Add("missionNumText2", &H::missionNumText2);
    // The table is a function-local static, built on the first call only, so the returned
    // reference stays good after the call.
    return t;
}

}  // namespace

// The string is the part before the dot in "InGameUIManager.crystalText", so changing it breaks
// every such address at once. The function's address is passed, not its result. This line stands
// outside the unnamed namespace but in the same file, where `HudFields` can still be seen.
QX_COMPONENT_TYPE(InGameUIManager, "InGameUIManager", &HudFields);

}  // namespace battle
