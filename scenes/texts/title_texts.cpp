/*
 * Attaches one text class to the title's canvas and wires its five captions, creating those that
 * do not exist yet.
 */
#include "engine/core/world.h"
#include "scenes/texts/screen_texts.h"
#include "scenes/texts/text_wiring.h"
#include "texts/title_language.h"

namespace scenes {
namespace {

// The empty parent puts "Title" directly on the canvas.
const AuthoredText kTitle[] = {
    {"Title", "", "쿼닉스"},
    {"start", "StartButton", "화면을 터치하여 시작"},
    {"Update", "newVersionAvailable", "최신 버전이 있습니다"},
    {"Updatebtn", "newVersionAvailable/UpdateButton", "업데이트"},
    {"UpdateCancel", "newVersionAvailable/CloseArea", "취소"},
};

}  // namespace

void AttachTitleTexts(engine::World& world, engine::Transform& canvas) {
    (void)world;
    WireTexts(AddTextClass<texts::TitleLanguage>(canvas.object(), "TitleLanguage"), canvas, kTitle);
}

}  // namespace scenes
