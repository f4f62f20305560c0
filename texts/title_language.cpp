/*
 * Counts every device language other than the exact name "Korean" as English.
 */
#include "texts/title_language.h"

#include "engine/device/device.h"
#include "engine/platform/platform.h"

namespace texts {

bool TitleLanguage::EnglishSelected() const {
    return engine::platform::device().SystemLanguage() != "Korean";
}

}  // namespace texts
