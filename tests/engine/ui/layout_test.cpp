/*
 * Checks where UI elements end up: anchors against a parent's rect, canvas scaling, stacked rows
 * and paged scrolling. The fixture builds elements in a World of its own, and the tests set
 * anchors, sizes or group fields and then compare positions with hand-worked sums. The anchor
 * tests read results at once, the canvas and group tests first call Refresh or Rebuild, and the
 * paged views need a world.Frame before their page is read.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class Layout : public ::testing::Test {
  protected:
    // A null parent makes a root element. Only the size is set, so anchors and position keep their
    // defaults, which the sums below take as the parent's centre. The world owns the object, and
    // the returned pointer is just a handle to it.
    RectTransform* Element(const char* name, RectTransform* parent, Vector2 size) {
        Object* o = world.CreateObject(name, parent ? &parent->transform() : nullptr);
        auto* r = o->AddComponent<RectTransform>();
        r->SetSizeDelta(size);
        return r;
    }
    World world;
};

TEST_F(Layout, AnchoredPositionIsMeasuredFromTheAnchorsInTheParent) {
    RectTransform* screen = Element("screen", nullptr, {1920, 1080});
    RectTransform* stick = Element("stick", screen, {300, 300});
    // Bottom-right corner, as the right-handed joystick sits.
    stick->SetAnchors({1, 0}, {1, 0});
    stick->SetAnchoredPosition({-175, 190});
    // The parent's rect runs from -960 to 960 and -540 to 540 about its centre, so anchor (1, 0)
    // lies at (960, -540) and the element at (785, -350).
    EXPECT_EQ(stick->transform().LocalPosition(), Vector3(960 - 175, -540 + 190, 0));
    // Moving to the left corner keeps the anchored position; the element moves.
    stick->SetAnchors({0, 0}, {0, 0});
    ExpectNear(stick->AnchoredPosition(), {-175, 190});
    EXPECT_EQ(stick->transform().LocalPosition(), Vector3(-960 - 175, -540 + 190, 0));
    // A script that moves the transform moves the element.
    stick->transform().SetLocalPosition({-960 + 175, -540 + 175, 0});
    // Worked backwards from the transform: local (-785, -365) less the anchor point (-960, -540)
    // gives (175, 175).
    ExpectNear(stick->AnchoredPosition(), {175, 175});
}

TEST_F(Layout, StretchedElementFollowsItsAnchorsAndKeepsItsOffsets) {
    RectTransform* screen = Element("screen", nullptr, {1000, 500});
    RectTransform* panel = Element("panel", screen, {0, 0});
    RectTransform* child = Element("child", panel, {10, 10});
    child->SetAnchors({1, 1}, {1, 1});
    child->SetAnchoredPosition({-5, -5});
    // A safe area that cuts 10 % off the left and 20 % off the top.
    panel->SetAnchors({0.1f, 0}, {1, 0.8f});
    // The panel's own size delta is zero, so its size comes from the anchors alone: 0.9 of 1000
    // and 0.8 of 500.
    Rect r = panel->GetRect();
    EXPECT_FLOAT_EQ(r.width, 900);
    EXPECT_FLOAT_EQ(r.height, 400);
    ExpectNear(panel->AnchoredPosition(), {0, 0});
    ExpectNear(child->AnchoredPosition(), {-5, -5});
    // The child still sits 5 units in from the panel's top-right corner.
    Vector3 p = child->transform().Position();
    // The panel's right edge stays at 500 and its top is now -250 + 400 = 150, which puts the
    // child at (495, 145).
    EXPECT_NEAR(p.x, 500 - 5, 1e-3f);
    EXPECT_NEAR(p.y, -250 + 400 - 5, 1e-3f);
}

TEST_F(Layout, OverlayCanvasCoversTheScreenInCanvasUnits) {
    Object* o = world.CreateObject("Canvas");
    auto* rect = o->AddComponent<RectTransform>();
    auto* canvas = o->AddComponent<Canvas>();
    canvas->referenceResolution = {960, 540};
    canvas->Refresh();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2);
    // The rect is in canvas units, while the position checked next is the screen's centre in
    // pixels, twice as far out at scale 2.
    EXPECT_EQ(rect->GetRect().Size(), Vector2(960, 540));
    EXPECT_EQ(o->transform().Position(), Vector3(960, 540, 0));
    // Height-matched on a taller screen: the blend of the two ratios in log space.
    canvas->referenceResolution = {1920, 540};
    canvas->matchWidthOrHeight = 0.5f;
    // Width gives 1920 / 1920 = 1 and height 1080 / 540 = 2. An even blend of their logarithms is
    // the geometric mean, about 1.414, not the plain average 1.5.
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), std::sqrt(1.0f * 2.0f));
}

TEST_F(Layout, VerticalGroupStacksActiveRowsFromTheTop) {
    RectTransform* board = Element("board", nullptr, {400, 600});
    auto* group = board->object().AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    group->paddingTop = 5;
    RectTransform* a = Element("a", board, {200, 50});
    RectTransform* hidden = Element("hidden", board, {200, 50});
    RectTransform* b = Element("b", board, {200, 30});
    hidden->object().SetActive(false);
    group->Rebuild();
    // Both helpers add the local rect's edge to the world position. The board is a root at the
    // origin, so the results are also board coordinates.
    auto top = [](RectTransform* r) { return r->transform().Position().y + r->GetRect().Max().y; };
    auto left = [](RectTransform* r) { return r->transform().Position().x + r->GetRect().x; };
    EXPECT_FLOAT_EQ(top(a), 300 - 5);
    // The hidden row takes up neither its height nor a spacing: b starts at 235, straight after
    // a's 50 units and one gap of 10.
    EXPECT_FLOAT_EQ(top(b), 300 - 5 - 50 - 10);
    EXPECT_FLOAT_EQ(left(a), -200);
    EXPECT_FLOAT_EQ(left(b), -200);
}

// The lobby's map view takes its opening page from elsewhere.
class StoredPageView : public ScrollView {
  public:
    int stored = 0;

  protected:
    int ChooseStartPage() override { return stored; }
};

TEST_F(Layout, PagedViewOpensOnItsStartPageWithinItsPages) {
    RectTransform* viewRect = Element("view", nullptr, {800, 400});
    RectTransform* content = Element("content", viewRect, {0, 400});
    // Pages are 100 wide in a view of 800, yet the offsets expected below step by 800: a page's
    // place follows the view's width.
    for (const char* name : {"p0", "p1", "p2"}) Element(name, content, {100, 400});
    struct Case {
        int stored, opened;
    };
    // With three pages the valid indices are 0 to 2, so 9 opens the last page and -3 the first.
    for (Case c : {Case{1, 1}, Case{9, 2}, Case{-3, 0}}) {
        auto* view = viewRect->object().AddComponent<StoredPageView>();
        view->content = content;
        view->stored = c.stored;
        // The start page is settled after AddComponent, so content and stored must be set before
        // this frame runs.
        world.Frame(1.0f / 60);
        EXPECT_EQ(view->CurrentPage(), c.opened) << c.stored;
        EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -800.0f * static_cast<float>(c.opened));
        world.Destroy(view);
        // Lets the pending destroy finish, so the next case's view is alone on the object.
        world.Frame(1.0f / 60);
    }
}

TEST_F(Layout, PagedViewNotifiesWhenThePageChanges) {
    RectTransform* viewRect = Element("view", nullptr, {800, 400});
    RectTransform* content = Element("content", viewRect, {0, 400});
    Element("p0", content, {100, 400});
    Element("p1", content, {100, 400});
    auto* view = viewRect->object().AddComponent<ScrollView>();
    view->content = content;
    world.Frame(1.0f / 60);
    // Listening starts after the opening frame, so just the page turns below are recorded.
    std::vector<int> heard;
    view->onPageChanged.AddListener([&](int p) { heard.push_back(p); });
    view->PreviousPage();
    view->NextPage();
    view->NextPage();
    // PreviousPage on page 0 and the second NextPage on page 1, the last, change nothing and so
    // stay silent.
    EXPECT_EQ(heard, std::vector<int>{1});
    EXPECT_EQ(view->PageCount(), 2);
}

}  // namespace
}  // namespace engine
