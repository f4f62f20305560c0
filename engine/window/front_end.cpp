/*
 * Joins the window, the painters, the sound and the input into one game loop. Run times the frames
 * and calls Step, which turns events into input, advances the world, draws it and then updates the
 * sound. Draw leaves its widget layout in layout_, and the next TakeEvents tests presses against
 * it, so a click meets the widgets as they were last drawn.
 */
#include "engine/window/front_end.h"

#include <algorithm>

#include <SDL.h>

#include "engine/camera/camera.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/platform/platform.h"
#include "engine/present/quality_settings.h"

namespace engine::window {

std::unique_ptr<FrontEnd> FrontEnd::Open(FrontEndOptions options, std::string* why) {
    std::unique_ptr<Display> display = Display::Open(options.display, why);
    if (!display) return nullptr;
    std::unique_ptr<FrontEnd> f(new FrontEnd(std::move(display), std::move(options.look), options.sound));
    if (!f->painter_->FontLoaded()) {
        if (why) *why = f->painter_->FontError();
        return nullptr;
    }
    f->SyncScreen();
    return f;
}

// Members are built in the order the class declares them: the painter needs the display's renderer
// and the moved look, and canvases_ keeps references to both the painter and look_.
FrontEnd::FrontEnd(std::unique_ptr<Display> display, Look look, bool sound)
    : display_(std::move(display)),
      look_(std::move(look)),
      painter_(std::make_unique<Painter>(display_->renderer(), look_.fontPath)),
      sound_(std::make_unique<SoundMixer>(look_, sound)),
      canvases_(*painter_, look_),
      scene_(*painter_, look_) {}

FrontEnd::~FrontEnd() {
    // The painter's textures belong to the renderer: they go first.
    painter_.reset();
    sound_.reset();
}

void FrontEnd::SyncScreen() {
    ScreenSize screen = platform::device().Screen();
    if (screen.width <= 0 || screen.height <= 0) screen = {display_->Width(), display_->Height()};
    if (screen.width != screenW_ || screen.height != screenH_) {
        screenW_ = screen.width;
        screenH_ = screen.height;
        // SDL scales drawing to this size and reports mouse positions in it too, so input and
        // layout share the same units.
        SDL_RenderSetLogicalSize(display_->renderer(), screenW_, screenH_);
    }
    if (screenW_ != Camera::ScreenWidth() || screenH_ != Camera::ScreenHeight()) Camera::SetScreenSize(screenW_, screenH_);
}

std::uint32_t FrontEnd::WindowId() const {
    return SDL_GetWindowID(display_->window());
}

Point FrontEnd::ToWindow(Point screen) const {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(display_->renderer(), &sx, &sy);
    SDL_Rect viewport;
    SDL_RenderGetViewport(display_->renderer(), &viewport);
    // With a 1920x1080 screen in a 960x640 window the scale is 0.5 and the bars make viewport.y
    // 100, so (960, 540) lands at (480, 320).
    return {(screen.x + static_cast<float>(viewport.x)) * sx, (screen.y + static_cast<float>(viewport.y)) * sy};
}

void FrontEnd::TakeEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) input_.Handle(e, layout_, screenH_);
}

void FrontEnd::Step(World& world, float realDelta) {
    // Comes before the events, whose rows are flipped with screenH_.
    SyncScreen();
    TakeEvents();
    input_.ApplyKeys(world);
    world.Frame(realDelta);
    Draw(world);
    sound_->Update(world);
}

void FrontEnd::Draw(World& world) {
    SyncScreen();
    const int w = screenW_, h = screenH_;
    painter_->Clear(look_.sky);
    scene_.Draw(world, w, h);
    layout_ = UiLayout::Of(world, w, h);
    canvases_.Draw(layout_, input_.Focus());
    // Sends the last batch of shapes to the renderer; presenting first would leave them out of the
    // picture.
    painter_->EndFrame();
    SDL_RenderPresent(display_->renderer());
}

std::int64_t FrontEnd::Run(World& world, const std::function<bool()>& keepGoing) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    Uint64 started = last;
    std::int64_t frames = 0;
    while (!CloseRequested() && !platform::device().QuitRequested() && (!keepGoing || keepGoing())) {
        const int target = QualitySettings::TargetFrameRate();
        const double interval = 1.0 / (target > 0 ? target : 60);
        Uint64 now = SDL_GetPerformanceCounter();
        // A long stall (a dragged window) counts as one ordinary frame, not a leap of the game.
        const float delta = static_cast<float>(std::min(0.1, static_cast<double>(now - last) / frequency));
        last = now;
        // Two equal clock readings would give a zero step, so one target interval stands in: 1/60
        // s when no positive rate is set.
        Step(world, delta > 0 ? delta : static_cast<float>(interval));
        ++frames;
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        // The wait is cut to whole milliseconds: at 60 frames a second with 5 ms spent, 11.67
        // becomes 11.
        if (spent < interval) SDL_Delay(static_cast<Uint32>((interval - spent) * 1000));
    }
    const double seconds = static_cast<double>(SDL_GetPerformanceCounter() - started) / frequency;
    measuredFps_ = seconds > 0 ? static_cast<double>(frames) / seconds : 0;
    return frames;
}

}  // namespace engine::window
