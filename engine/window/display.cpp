#include "engine/window/display.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>
#include <string_view>

namespace engine::window {
namespace {

// Without a screen SDL falls back to drivers that draw where nobody sees: a window there would
// wait for a player who cannot reach it. Asked for by name (the options or SDL_VIDEODRIVER),
// they are what the caller wants.
bool UnseenFallback() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const std::string_view name = driver;
    if (name != "offscreen" && name != "dummy") return false;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return !asked || !*asked;
}

}  // namespace

std::unique_ptr<Display> Display::Open(const DisplayOptions& options, std::string* why) {
    auto fail = [&](const std::string& what) {
        if (why) *why = what + ": " + SDL_GetError();
        return nullptr;
    };
    if (!options.driver.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, options.driver.c_str());
    const bool offscreen = options.driver == "offscreen";
    // A window nobody sees draws in memory; SDL's own choice may be a GPU that is not there.
    if (offscreen) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        // Its frame goes to plain memory, not through a GPU texture (Mesa's software GL is slow).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("no display");
    if (options.driver.empty() && UnseenFallback()) {
        if (why) *why = std::string("no display: only SDL's '") + SDL_GetCurrentVideoDriver() + "' driver could start";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    std::unique_ptr<Display> d(new Display());
    d->offscreen_ = offscreen;
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (options.resizable && !offscreen) flags |= SDL_WINDOW_RESIZABLE;
    d->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
    if (!d->window_) return fail("the window cannot be opened");
    d->renderer_ = SDL_CreateRenderer(d->window_, -1, offscreen ? SDL_RENDERER_SOFTWARE : 0);
    if (!d->renderer_ && !offscreen) d->renderer_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!d->renderer_) return fail("no renderer");
    SDL_SetRenderDrawBlendMode(d->renderer_, SDL_BLENDMODE_BLEND);
    if (TTF_WasInit() == 0 && TTF_Init() != 0) return fail("the font library cannot start");
    return d;
}

Display::~Display() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int Display::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Display::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

Pixels Display::ReadPixels() const {
    Pixels p;
    p.width = Width();
    p.height = Height();
    p.rgba.resize(static_cast<std::size_t>(p.width) * p.height * 4);
    // ABGR8888 is R, G, B, A in memory order on a little-endian machine; RGBA32 names that.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, p.rgba.data(), p.width * 4) != 0)
        p.rgba.assign(p.rgba.size(), 0);
    return p;
}

bool Display::SavePng(const std::string& path, std::string* why) const {
    return window::SavePng(ReadPixels(), path, why);
}

bool SavePng(const Pixels& pixels, const std::string& path, std::string* why) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()),
                                                        pixels.width, pixels.height, 32, pixels.width * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        if (why) *why = SDL_GetError();
        return false;
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok && why) *why = std::string("cannot write ") + path + ": " + IMG_GetError();
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine::window
