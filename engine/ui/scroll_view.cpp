/*
 * Lays the active children of the content out as a row of pages as wide as the view, and shows one
 * by sliding the content sideways. Page numbers pass through Fit before they are stored in
 * currentPage_, and Layout reads that field, so it must be set first.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

int ScrollView::PageCount() const {
    RectTransform* c = content.Get();
    if (!c) return 0;
    int pages = 0;
    for (Transform* child : c->transform().Children())
        if (child->object().ActiveSelf()) ++pages;
    return pages;
}

int ScrollView::Fit(int page) const {
    int pages = PageCount();
    return pages == 0 ? 0 : std::clamp(page, 0, pages - 1);
}

void ScrollView::OnStart() {
    startPage = ChooseStartPage();
    currentPage_ = Fit(startPage);
    Layout();
}

void ScrollView::GoToPage(int page) {
    int fitted = Fit(page);
    // With three pages, page 5 fits to 2; if 2 is already shown, nothing is laid out and no
    // listener runs.
    if (fitted == currentPage_) return;
    currentPage_ = fitted;
    Layout();
    onPageChanged.Invoke(currentPage_);
}

void ScrollView::Layout() {
    RectTransform* c = content.Get();
    if (!c) return;
    auto* view = GetComponent<RectTransform>();
    float pageWidth = view ? view->GetRect().width : 0;
    // Pages stand in a row from the content's left edge; the content slides left by whole pages.
    int index = 0;
    for (Transform* child : c->transform().Children()) {
        if (!child->object().ActiveSelf()) continue;
        if (auto* page = child->object().GetComponent<RectTransform>()) {
            page->SetAnchors({0, 0.5f}, {0, 0.5f});
            page->SetPivot({0, 0.5f});
            page->SetSizeDelta({pageWidth, page->SizeDelta().y});
            page->SetAnchoredPosition({pageWidth * static_cast<float>(index), 0});
        }
        // An active child without a rectangle still takes a place in the row, which keeps the
        // positions in step with PageCount.
        ++index;
    }
    // Page 2 of a 300 wide view puts the content at x = -600; its y is kept.
    c->SetAnchoredPosition({-pageWidth * static_cast<float>(currentPage_), c->AnchoredPosition().y});
}

}  // namespace engine
