#pragma once

#include "engine/ui/scroll_view.h"

namespace lobby {

// The lobby's paged views. The map view (isMapScroll) opens on the page the player chose with
// "set as start" (the plain key "StartPanel"); the others open on the page set in the scene.
class LobbyPagedView : public engine::ScrollView {
  public:
    bool isMapScroll = false;

  protected:
    int ChooseStartPage() override;
};

}  // namespace lobby
