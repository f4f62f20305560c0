#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/ui_event.h"

namespace engine {

class RectTransform;

// A view that shows one page of its content at a time, side by side along x: the pages are the
// active children of `content`, each as wide as the view. It opens on its start page when it
// starts; a start page outside the pages opens the nearest one.
class ScrollView : public Behaviour {
  public:
    Handle<RectTransform> content;
    int startPage = 0;
    UiEvent<int> onPageChanged;

    int PageCount() const;
    int CurrentPage() const { return currentPage_; }
    // Kept within the pages; the listeners run when the page changes.
    void GoToPage(int page);
    void NextPage() { GoToPage(currentPage_ + 1); }
    void PreviousPage() { GoToPage(currentPage_ - 1); }

  protected:
    // The page to open on; a view whose start page comes from elsewhere (a stored choice)
    // answers here. Asked once, when the view starts, before the pages are laid out.
    virtual int ChooseStartPage() { return startPage; }
    void OnStart() override;

  private:
    void Layout();
    int Fit(int page) const;

    int currentPage_ = 0;
};

}  // namespace engine
