/*
 * Runs the window front end against an offscreen window and checks pictures, layout, input and the
 * main loop. The drawing tests build a scene, call Draw, then compare the recorded boxes and the
 * pixels read back with what the scene should give. The input test pushes SDL events into the
 * queue and calls Step to have them handled, so an event has no effect until the next step. The
 * last test uses Run, which loops until the game or the window asks it to end. Positions given to
 * elements count up from the canvas centre, while boxes and mouse points count down from the top
 * left.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/joystick.h"
#include "engine/physics/box_collider.h"
#include "engine/present/quality_settings.h"
#include "engine/physics/capsule_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tests/engine/window/offscreen_window.h"

namespace engine::window {
namespace {

using testing::OffscreenWindow;

// The expected positions below are worked out from this size, so changing it moves widgets and the
// free spot the touch test presses.
constexpr int kW = 640, kH = 360;

// UTF-8 to code points (the test texts are well formed).
std::vector<Uint32> CodePoints(const std::string& s) {
    std::vector<Uint32> out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The first byte of a character tells how many bytes it takes: 터 starts with 0xED, below
        // 0xF0, so three.
        int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // Drops the length bits from the first byte; each later byte adds six bits. For 터 (ED 84
        // B0), 0xED & 0x0F is 0xD, then 0x344, then 0xD130.
        Uint32 cp = n == 1 ? c : c & (0x3F >> (n - 1));
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(n);
    }
    return out;
}

class FrontEndTest : public ::testing::Test {
  protected:
    // A fatal failure here keeps the test body from running, so the tests can use window.front
    // without checking it.
    void SetUp() override { ASSERT_TRUE(window.front) << window.why; }

    Object* Canvas() {
        Object* o = world.CreateObject("Canvas");
        o->AddComponent<RectTransform>();
        // Qualified because inside this fixture the plain name Canvas means the method.
        o->AddComponent<engine::Canvas>();
        return o;
    }
    // The position is relative to the canvas centre with y upwards: {-200, 100} in this window
    // centres the box at pixel (120, 80).
    Object* Element(Object& parent, const char* name, Vector2 at, Vector2 size) {
        Object* o = world.CreateObject(name, &parent.transform());
        auto* r = o->AddComponent<RectTransform>();
        r->SetSizeDelta(size);
        r->SetAnchoredPosition(at);
        return o;
    }
    // The default size 28 is also the size at which the Korean test opens the font for its
    // comparison.
    Text* Label(Object& parent, const char* name, std::string text, Vector2 at, Vector2 size, int fontSize = 28) {
        auto* t = Element(parent, name, at, size)->AddComponent<Text>();
        t->text = std::move(text);
        t->fontSize = fontSize;
        return t;
    }
    // Finds what the latest Draw recorded for a text; null means it was not drawn. The pointer
    // leads into the front end's own list.
    const DrawnText* Drawn(const Text& t) {
        for (const DrawnText& d : window.front->Canvases().Texts())
            if (d.object.Get() == &t.object()) return &d;
        return nullptr;
    }
    Box BoxOf(const Object& o) {
        const UiItem* item = window.front->Layout().Find(o);
        // An object that was not laid out gives an empty box instead of a null pointer.
        return item ? item->box : Box{};
    }
    static Point Centre(Box b) { return {b.x + b.w / 2, b.y + b.h / 2}; }

    World world;
    OffscreenWindow window{kW, kH};
};

TEST_F(FrontEndTest, TextsLandInTheirRectsAndKoreanDrawsAsGlyphs) {
    Object* canvas = Canvas();
    Text* latin = Label(*canvas, "latin", "Touch to Start", {-150, 100}, {280, 60});
    const std::string korean = "터치하여 시작";
    Text* hangul = Label(*canvas, "hangul", korean, {150, 100}, {280, 60});
    // A colour different from the other label's, since ink is looked for by colour.
    hangul->color = Color::FromBytes(255, 220, 90);
    Text* hidden = Label(*canvas, "hidden", "not shown", {0, -100}, {200, 40});
    hidden->object().SetActive(false);
    window.front->Draw(world);
    // Read after Draw, so the pixels and the recorded texts describe the same picture.
    const Pixels pixels = window.front->ReadPixels();

    ASSERT_EQ(window.front->Canvases().Texts().size(), 2u) << "an inactive text is not drawn";
    for (const Text* t : {latin, hangul}) {
        const DrawnText* d = Drawn(*t);
        ASSERT_NE(d, nullptr) << t->text;
        EXPECT_GT(OffscreenWindow::Ink(pixels, d->box, t->color), 30) << t->text << " has ink in its rect";
        EXPECT_TRUE(d->box.x >= 0 && d->box.y >= 0 && d->box.x + d->box.w <= kW && d->box.y + d->box.h <= kH);
        // Nothing of the text outside its rect: the band just outside it is background.
        Box below{d->box.x, d->box.y + d->box.h + 1, d->box.w, 12};
        // Zero ink in a band 12 pixels high just below the rect shows that the text does not run
        // out at the bottom.
        EXPECT_EQ(OffscreenWindow::Ink(pixels, below, t->color, 40), 0) << t->text;
    }

    // The font holds every Korean glyph, and the picture has as much ink as SDL_ttf's own
    // rendering of the same text at the same size: glyphs, not boxes.
    TTF_Font* font = TTF_OpenFont(window.front->look().fontPath.c_str(), 28);
    ASSERT_NE(font, nullptr);
    for (Uint32 cp : CodePoints(korean)) EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp)) << std::hex << cp;
    SDL_Surface* own = TTF_RenderUTF8_Blended(font, korean.c_str(), SDL_Color{255, 255, 255, 255});
    // In this format the bytes of a pixel are red, green, blue, alpha on every platform, so alpha
    // can be read at offset 3.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(own, SDL_PIXELFORMAT_RGBA32, 0);
    const DrawnText* d = Drawn(*hangul);
    EXPECT_NEAR(d->ink.w, rgba->w, 1.0f) << "drawn at the size asked for";
    // Pixel by pixel: where SDL_ttf puts solid ink the picture has the text's colour, and where
    // it leaves the glyph's holes the picture does too (a missing glyph's box would fill them).
    double best = 0;
    // The glyphs may land a pixel off after rounding, so nine shifts of up to one pixel each way
    // are tried and the best match counts.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            // solid counts every pixel with a clear verdict, inked or empty. Alpha from 10 to 200
            // is a soft edge and is left out of both counts.
            int solid = 0, matched = 0;
            for (int y = 0; y < rgba->h; ++y)
                for (int x = 0; x < rgba->w; ++x) {
                    // Rows are pitch bytes apart, which may be more than width times 4.
                    const Uint8 alpha = static_cast<const Uint8*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3];
                    // A box of one pixel makes Ink return 1 or 0, in effect a colour test for that
                    // pixel.
                    const bool ink = OffscreenWindow::Ink(pixels, {std::round(d->ink.x) + x + dx, std::round(d->ink.y) + y + dy, 1, 1},
                                                          hangul->color, 90) == 1;
                    if (alpha > 200) {
                        ++solid;
                        matched += ink;
                    } else if (alpha < 10) {
                        ++solid;
                        matched += !ink;
                    }
                }
            best = std::max(best, static_cast<double>(matched) / solid);
        }
    EXPECT_GT(best, 0.97);
    // SDL hands both surfaces and the font to the caller, so they are released here.
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(own);
    TTF_CloseFont(font);
}

TEST_F(FrontEndTest, UnplacedElementsShareTheirParentAndALoneLabelFillsIt) {
    Object* canvas = Canvas();
    std::vector<Object*> buttons;
    for (const char* name : {"a", "b", "c", "d"}) {
        Object* b = world.CreateObject(name, &canvas->transform());
        // Neither size nor position is set, which is what marks these buttons as unplaced, in
        // contrast to the element made with Element below.
        b->AddComponent<RectTransform>();
        b->AddComponent<Button>();
        // The label has no RectTransform at all and is the button's only child, so its box has to
        // come from the button.
        auto* label = world.CreateObject("label", &b->transform())->AddComponent<Text>();
        label->text = name;
        buttons.push_back(b);
    }
    Object* placed = Element(*canvas, "placed", {0, 0}, {200, 100});
    window.front->Draw(world);

    Box placedBox = BoxOf(*placed);
    EXPECT_NEAR(placedBox.w, 200, 0.5f);
    // Centred in a window 640 wide, a box of 200 starts at 320 - 100 = 220.
    EXPECT_NEAR(placedBox.x, kW / 2 - 100, 0.5f);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Box b = BoxOf(*buttons[i]);
        // Checked first because an empty box would pass the bounds and overlap checks below
        // without proving anything.
        ASSERT_FALSE(b.Empty());
        EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.w <= kW && b.y + b.h <= kH);
        // Stopping at i compares each pair once and keeps a button from being compared with
        // itself.
        for (std::size_t j = 0; j < i; ++j) {
            Box o = BoxOf(*buttons[j]);
            // Two boxes overlap only if they do so on both axes. The strict comparisons let cells
            // share an edge.
            EXPECT_FALSE(b.x < o.x + o.w && o.x < b.x + b.w && b.y < o.y + o.h && o.y < b.y + b.h)
                << "cells " << i << " and " << j << " overlap";
        }
        EXPECT_FALSE(b.x < placedBox.x + placedBox.w && placedBox.x < b.x + b.w && b.y < placedBox.y + placedBox.h &&
                     placedBox.y < b.y + b.h)
            << "cell " << i << " covers the placed element";
        Box label = BoxOf(buttons[i]->transform().GetChild(0)->object());
        EXPECT_GT(label.w, b.w * 0.8f) << "the button's one label fills it";
    }
}

TEST_F(FrontEndTest, SolidsStandWhereTheCameraProjectsThem) {
    Object* cam = world.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    cam->transform().SetPosition({0, 6, -10});
    cam->transform().LookAt({0, 0, 0});
    Object* unit = world.CreateObject("unit");
    auto* body = unit->AddComponent<CapsuleCollider>();
    // Raises the capsule one unit above the object's origin, so the solid is expected at (0, 1, 0)
    // and not at the unit's own position.
    body->center = {0, 1, 0};
    Object* crate = world.CreateObject("crate");
    crate->transform().SetPosition({4, 0.5f, 2});
    crate->AddComponent<BoxCollider>();
    Object* volume = world.CreateObject("trigger");
    volume->transform().SetPosition({-4, 0, 0});
    // The one collider that must not be drawn, which leaves two solids.
    volume->AddComponent<CapsuleCollider>()->isTrigger = true;

    window.front->Draw(world);
    const Pixels pixels = window.front->ReadPixels();
    const Camera* camera = Camera::Main();
    ASSERT_EQ(window.front->Scene().Solids().size(), 2u) << "a trigger volume is not a solid";
    for (auto [object, centre] : {std::pair{unit, Vector3{0, 1, 0}}, std::pair{crate, Vector3{4, 0.5f, 2}}}) {
        Vector3 s = camera->WorldToScreenPoint(centre);
        // The camera's screen points count y from the bottom and the drawn centres from the top,
        // so y is turned over.
        Point at{s.x, static_cast<float>(kH) - s.y};
        const DrawnSolid* drawn = nullptr;
        for (const DrawnSolid& d : window.front->Scene().Solids())
            if (d.object.Get() == object) drawn = &d;
        ASSERT_NE(drawn, nullptr) << object->Name();
        // The slack grows with the solid's size on screen: 30 % of its drawn radius.
        EXPECT_NEAR(drawn->centre.x, at.x, drawn->radius * 0.3f) << object->Name();
        EXPECT_NEAR(drawn->centre.y, at.y, drawn->radius * 0.3f) << object->Name();
        // The pixel there is the solid's grey, lit or shaded, not the sky or the floor.
        const std::uint8_t* px = pixels.At(static_cast<int>(at.x), static_cast<int>(at.y));
        // Red and blue close together mean grey, and red above 70 rules out a nearly black pixel.
        EXPECT_TRUE(std::abs(px[0] - px[2]) < 30 && px[0] > 70) << object->Name() << " " << int(px[0]) << ","
                                                               << int(px[1]) << "," << int(px[2]);
    }
}

struct AxisRecorder : Behaviour {
    // Summed and latched over the frames, because the wheel and a key press show up just in the
    // frame they arrive in.
    float wheel = 0;
    bool escape = false;
    void OnFrame() override {
        wheel += Input::GetAxisRaw("Mouse ScrollWheel");
        escape = escape || Input::GetKeyDown("escape");
    }
};

TEST_F(FrontEndTest, PushedEventsUseTheWidgetsOrTouchTheGround) {
    Object* canvas = Canvas();
    Object* buttonObject = Element(*canvas, "button", {-200, 100}, {160, 60});
    auto* button = buttonObject->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    auto* toggle = Element(*canvas, "toggle", {0, 100}, {160, 60})->AddComponent<Toggle>();
    Object* fieldObject = Element(*canvas, "field", {200, 100}, {160, 60});
    auto* field = fieldObject->AddComponent<InputField>();
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& s) { ended = s; });
    auto* stick = Element(*canvas, "stick", {-250, -120}, {100, 100})->AddComponent<Joystick>();
    auto* recorder = world.CreateObject("recorder")->AddComponent<AxisRecorder>();
    // One frame of fixed length: it takes the queued events and runs the world.
    auto step = [&] { window.front->Step(world, 1.0f / 60); };
    // The first step lays out the canvas; before it BoxOf would return empty boxes and the clicks
    // would miss.
    step();

    window.Click(Centre(BoxOf(*buttonObject)));
    window.Click(Centre(BoxOf(toggle->object())));
    step();
    step();
    EXPECT_EQ(clicks, 1);
    // A new toggle is on, so a single click turns it off.
    EXPECT_FALSE(toggle->IsOn());
    button->interactable = false;
    window.Click(Centre(BoxOf(*buttonObject)));
    step();
    step();
    EXPECT_EQ(clicks, 1) << "a greyed button refuses the press";
    // The button still covers its area when greyed, so the press does not fall through to become a
    // touch.
    EXPECT_EQ(Input::TouchCount(), 0) << "and keeps it from the ground";

    // The click gives the field the keyboard; the typed text that follows goes to it.
    window.Click(Centre(BoxOf(*fieldObject)));
    window.Type("ab");
    window.Type("한");
    step();
    window.Key(SDLK_BACKSPACE, true);
    step();
    // The last character is three bytes long, so removing a single byte would leave broken text
    // behind.
    EXPECT_EQ(field->GetText(), "ab") << "backspace takes one whole character";
    window.Key(SDLK_RETURN, true);
    step();
    // Return ends the edit, and the listener gets the text as it stands after the backspace.
    EXPECT_EQ(ended, "ab");

    // Off every widget the press is the finger on the screen, in bottom-up pixels.
    window.Mouse(SDL_MOUSEBUTTONDOWN, {500, 300});
    step();
    // Pixel (500, 300) is clear of the widgets: the row of three ends at y 110 and the stick at x
    // 120.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_NEAR(Input::GetTouch(0).position.x, 500, 1);
    // The mouse counts from the top and touches from the bottom, so 300 becomes 360 - 300 = 60.
    EXPECT_NEAR(Input::GetTouch(0).position.y, kH - 300, 1);
    window.Mouse(SDL_MOUSEBUTTONUP, {500, 300});
    step();
    EXPECT_EQ(Input::TouchCount(), 0);

    window.Key(SDLK_w, true);
    window.Key(SDLK_RIGHT, true);
    step();
    // A letter key and an arrow key held together drive the stick on both axes at once.
    EXPECT_GT(stick->Vertical(), 0.5f);
    EXPECT_GT(stick->Horizontal(), 0.5f);
    window.Key(SDLK_w, false);
    window.Key(SDLK_RIGHT, false);
    step();
    // Once both keys are up the stick is back at exactly zero, with nothing left of the last
    // direction.
    EXPECT_EQ(stick->Direction(), Vector2{});

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // A wheel event names its window, so the id has to be that of the window under test.
    wheel.wheel.windowID = window.WindowId();
    wheel.wheel.y = 2;
    wheel.wheel.preciseY = 2;
    SDL_PushEvent(&wheel);
    window.Key(SDLK_ESCAPE, true);
    step();
    EXPECT_GT(recorder->wheel, 0);
    EXPECT_TRUE(recorder->escape) << "Escape is the back key";
    window.Key(SDLK_ESCAPE, false);
    step();
}

// The game's own quit (the back key on the title) and closing the window both end the loop.
struct QuitAfter : Behaviour {
    int frames = 0;
    // Left at 0 it asks for no quit, since frames is raised before the comparison and starts at 1.
    int quitAt = 0;
    void OnFrame() override {
        if (++frames == quitAt) platform::device().RequestQuit();
    }
};

TEST_F(FrontEndTest, TheRealClockLoopEndsWhenTheGameQuitsOrTheWindowCloses) {
    // A static setting that outlives this test, hence the reset at the end.
    QualitySettings::SetTargetFrameRate(120);
    auto* counter = world.CreateObject("counter")->AddComponent<QuitAfter>();
    counter->quitAt = 5;
    // Run returns the number of frames it ran, and the frame that asks to quit is counted.
    EXPECT_EQ(window.front->Run(world), 5);
    EXPECT_GT(world.clock().realTime, 0.0);

    OffscreenWindow other{kW, kH};  // a device that has not quit
    // The earlier counter is still in this world, but its count is already past 5, so it does not
    // ask again and cannot end the second run.
    auto* more = world.CreateObject("more")->AddComponent<QuitAfter>();
    int frames = 0;
    SDL_Event close{};
    close.type = SDL_QUIT;
    EXPECT_EQ(other.front->Run(world, [&] {
        if (++frames == 3) SDL_PushEvent(&close);
        // Returning false would also end the loop, so a close that went unnoticed stops at 100
        // frames with the wrong count instead of hanging.
        return frames < 100;
    }), 3);
    EXPECT_GE(more->frames, 3);
    QualitySettings::ResetDefaults();
}

}  // namespace
}  // namespace engine::window
