/*
 * Passes its index to the world that holds its object, through a handler registered by name as
 * "LoadScene".
 */
#include "state/open_scene.h"

#include "engine/core/world.h"

namespace state {

void OpenScene::LoadScene() {
    object().world().LoadScene(index);
}

const engine::MethodTable& OpenScene::Methods() const {
    static const engine::MethodTable t =
        engine::MethodTable(&Behaviour::Methods()).Add("LoadScene", &OpenScene::LoadScene);
    return t;
}

}  // namespace state
