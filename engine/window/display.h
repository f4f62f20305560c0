#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;

namespace engine::window {

// Pixels read back from the screen, 8-bit RGBA rows from the top.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    const std::uint8_t* At(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

struct DisplayOptions {
    int width = 1280;
    int height = 720;
    std::string title = "Quarnix";
    // SDL's video driver: empty for the system's own, "offscreen" for a window nobody sees
    // (tests, screenshots, CI), which always draws with the software renderer.
    std::string driver;
    bool resizable = true;
};

// A window and the renderer that draws into it. Opening fails (with the reason) when no display
// can be reached.
class Display {
  public:
    static std::unique_ptr<Display> Open(const DisplayOptions& options, std::string* why);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    // The size drawn to, in pixels.
    int Width() const;
    int Height() const;
    bool Offscreen() const { return offscreen_; }

    Pixels ReadPixels() const;
    // False (with the reason) when the file cannot be written.
    bool SavePng(const std::string& path, std::string* why) const;

  private:
    Display() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool offscreen_ = false;
};

bool SavePng(const Pixels& pixels, const std::string& path, std::string* why);

}  // namespace engine::window
