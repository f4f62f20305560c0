#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/window/canvas_painter.h"
#include "engine/window/display.h"
#include "engine/window/input_router.h"
#include "engine/window/look.h"
#include "engine/window/painter.h"
#include "engine/window/sound_mixer.h"
#include "engine/window/ui_layout.h"
#include "engine/window/world_painter.h"

namespace engine {
class World;
}

namespace engine::window {

struct FrontEndOptions {
    DisplayOptions display;
    Look look;
    bool sound = true;
};

// The game on a screen: each step takes the window's events as the player's input, runs one
// frame of the world, and draws the world through its main camera with every canvas above it.
// The game keeps the phone's screen size (the device's, 1920x1080 unless set); the window may
// be any size and shows that screen scaled, so layouts, touches and pictures agree at any size.
class FrontEnd {
  public:
    static std::unique_ptr<FrontEnd> Open(FrontEndOptions options, std::string* why);
    ~FrontEnd();

    // Events, one world frame of `realDelta` seconds, the picture.
    void Step(World& world, float realDelta);
    // Draws the world as it stands, without running a frame.
    void Draw(World& world);
    // Steps from the real clock at the target frame rate until the window is closed, the game
    // quits or `keepGoing` says no. Returns the frames run.
    std::int64_t Run(World& world, const std::function<bool()>& keepGoing = {});
    bool CloseRequested() const { return input_.CloseRequested(); }

    Pixels ReadPixels() const { return display_->ReadPixels(); }
    bool SavePng(const std::string& path, std::string* why) const { return display_->SavePng(path, why); }
    // The phone's screen the game sees (the device's screen size); the window shows it scaled
    // to its own pixels, keeping the aspect.
    int Width() const { return screenW_; }
    int Height() const { return screenH_; }
    // The window's id in SDL's events (tests push events with it).
    std::uint32_t WindowId() const;
    // Where a point of the game's screen (from the top-left) lands in the window's pixels.
    Point ToWindow(Point screen) const;

    const UiLayout& Layout() const { return layout_; }
    const CanvasPainter& Canvases() const { return canvases_; }
    const WorldPainter& Scene() const { return scene_; }
    const SoundMixer& Sound() const { return *sound_; }
    const Look& look() const { return look_; }
    Painter& painter() { return *painter_; }

    // Frames drawn per real second over the last Run.
    double MeasuredFrameRate() const { return measuredFps_; }

  private:
    FrontEnd(std::unique_ptr<Display> display, Look look, bool sound);
    void TakeEvents();
    void SyncScreen();

    std::unique_ptr<Display> display_;
    Look look_;
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<SoundMixer> sound_;
    CanvasPainter canvases_;
    WorldPainter scene_;
    InputRouter input_;
    UiLayout layout_;
    double measuredFps_ = 0;
    int screenW_ = 0, screenH_ = 0;
};

}  // namespace engine::window
