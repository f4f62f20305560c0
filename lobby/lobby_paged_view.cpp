#include "lobby/lobby_paged_view.h"

#include "engine/prefs/prefs.h"

namespace lobby {

int LobbyPagedView::ChooseStartPage() {
    // A stored page past the last opens the nearest one (the view keeps within its pages).
    return isMapScroll ? engine::Prefs().GetInt("StartPanel", 0) : startPage;
}

}  // namespace lobby
