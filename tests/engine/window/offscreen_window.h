#pragma once

#include <memory>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/device/device.h"
#include "engine/platform/platform.h"
#include "engine/ui/text.h"
#include "engine/window/front_end.h"

namespace engine::window::testing {

// A front end on SDL's offscreen driver (no display needed), its window as large as the
// device's screen so that one screen point is one pixel, and the player's hand on it: events
// pushed into the window's own queue, read at the next step.
class OffscreenWindow {
  public:
    OffscreenWindow(int width, int height, Look look = {}, const std::string& language = "English") {
        LocalDeviceConfig device = LocalDeviceConfig::ForLanguage(language);
        device.screen = {width, height};
        previous_ = platform::Install(std::unique_ptr<Device>(std::make_unique<LocalDevice>(device)));
        FrontEndOptions o;
        o.display = {width, height, "Quarnix test", "offscreen", false};
        o.look = std::move(look);
        o.sound = false;
        front = FrontEnd::Open(std::move(o), &why);
    }
    ~OffscreenWindow() {
        front.reset();
        platform::Install(std::move(previous_));
        Camera::SetScreenSize(Camera::kDefaultScreenWidth, Camera::kDefaultScreenHeight);
    }

    // A press and release at a point of the game's screen (from the top-left).
    void Click(Point at) {
        Mouse(SDL_MOUSEBUTTONDOWN, at);
        Mouse(SDL_MOUSEBUTTONUP, at);
    }
    void Mouse(Uint32 type, Point at) {
        Point p = front->ToWindow(at);
        SDL_Event e{};
        e.type = type;
        e.button.windowID = WindowId();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<Sint32>(p.x);
        e.button.y = static_cast<Sint32>(p.y);
        SDL_PushEvent(&e);
    }
    void Key(SDL_Keycode key, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = WindowId();
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        SDL_PushEvent(&e);
    }
    void Type(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = WindowId();
        SDL_strlcpy(e.text.text, text, sizeof e.text.text);
        SDL_PushEvent(&e);
    }
    Uint32 WindowId() const { return front->WindowId(); }

    // Pixels of the box whose colour is within `tolerance` of `c` on every channel.
    static int Ink(const Pixels& p, Box b, Color c, int tolerance = 70) {
        SDL_Color want = ToSdl(c);
        int count = 0;
        const int x0 = std::max(0, static_cast<int>(b.x)), y0 = std::max(0, static_cast<int>(b.y));
        const int x1 = std::min(p.width, static_cast<int>(b.x + b.w)), y1 = std::min(p.height, static_cast<int>(b.y + b.h));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const std::uint8_t* px = p.At(x, y);
                if (std::abs(px[0] - want.r) <= tolerance && std::abs(px[1] - want.g) <= tolerance &&
                    std::abs(px[2] - want.b) <= tolerance)
                    ++count;
            }
        return count;
    }

    // Every text drawn has ink of its colour inside its rect, and its rect lies on the screen.
    void ExpectTextsInk(const Pixels& pixels) const {
        for (const DrawnText& d : front->Canvases().Texts()) {
            const Object* o = d.object.Get();
            ASSERT_NE(o, nullptr);
            const Text* t = o->GetComponent<Text>();
            const std::string what = o->Name() + " \"" + t->text + "\"";
            EXPECT_GT(Ink(pixels, d.box, t->color, 90), 0) << what << " has ink in its rect";
            EXPECT_TRUE(d.box.x >= -0.5f && d.box.y >= -0.5f && d.box.x + d.box.w <= front->Width() + 0.5f &&
                        d.box.y + d.box.h <= front->Height() + 0.5f)
                << what << " lies outside the canvas";
        }
    }

    std::unique_ptr<FrontEnd> front;
    std::string why;

  private:
    std::unique_ptr<engine::Device> previous_;
};

}  // namespace engine::window::testing
