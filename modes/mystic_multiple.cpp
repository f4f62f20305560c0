#include "modes/mystic_multiple.h"

#include "battle/stone_fee.h"
#include "engine/text/number_text.h"
#include "lobby/shop_looks.h"

namespace modes {

void MysticMultiple::OnStart() {
    lobby::WriteText(restartStoneText, engine::IntegerText(-battle::MysticRunFee()));
}

}  // namespace modes
