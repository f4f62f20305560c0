/*
 * Fills a mission row's two texts once, taking its single turn from RuleBTurn.
 */
#include "texts/mission_language.h"

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "texts/text_class.h"

namespace texts {

void MissionLanguage::OnEnable() {
    // The turn is spent even if a child or its text component is missing, so missionExp must be
    // set before this point.
    if (!RuleBTurn(isDone)) return;
    const auto children = object().transform().Children();
    if (children.size() > 1)
        if (auto* exp = children[1]->object().GetComponent<engine::Text>()) exp->text = missionExp;
    if (engine::Transform* reward = object().transform().Find("reward"))
        if (auto* text = reward->object().GetComponent<engine::Text>()) {
            text->text = "Reward";
            text->fontSize = 10;
        }
}

QX_COMPONENT_TYPE(MissionLanguage, "MissionLanguage", &engine::NoFields);

}  // namespace texts
