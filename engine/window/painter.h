#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/math/color.h"

namespace engine::window {

// Screen pixels from the top-left corner.
struct Point {
    float x = 0, y = 0;
};
struct Box {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    bool Empty() const { return !(w > 0 && h > 0); }
};

// Draws filled triangles in batches through SDL's geometry call, and text through SDL_ttf with
// its rendered lines kept between frames.
class Painter {
  public:
    Painter(SDL_Renderer* renderer, const std::string& fontPath);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    bool FontLoaded() const { return fontPath_ok_; }
    const std::string& FontError() const { return fontError_; }

    void Clear(Color c);
    void Triangle(Point a, Point b, Point c, Color ca, Color cb, Color cc);
    void Triangle(Point a, Point b, Point c, Color col) { Triangle(a, b, c, col, col, col); }
    // Corners in order around the quad.
    void Quad(Point a, Point b, Point c, Point d, Color col);
    void Quad(Point a, Point b, Point c, Point d, Color ca, Color cb, Color cc, Color cd);
    void Fill(Box b, Color col);
    void Outline(Box b, float thickness, Color col);
    // A disc shaded from `centre` at `light` (a point inside it) to `rim` at the edge.
    void Disc(Point centre, float radius, Color inner, Color rim, Point light, int segments = 20);
    // Everything drawn after this lies inside the box (none: the whole screen).
    void Clip(std::optional<Box> box);

    // Draws the text centred in the box, shrunk until it fits; returns where its ink may lie.
    // Lines break at "\n" and where they would leave the box.
    std::optional<Box> Text(const std::string& utf8, int pixelSize, Color color, Box box);
    // The text's size at a pixel size (one line per "\n"), or nothing without a font.
    std::optional<Point> Measure(const std::string& utf8, int pixelSize);

    // Sends what is batched to the renderer.
    void Flush();
    // Forgets the rendered texts that were not drawn for a while.
    void EndFrame();

    int TextTextures() const { return static_cast<int>(texts_.size()); }

  private:
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::uint64_t lastFrame = 0;
    };
    TTF_Font* Font(int pixelSize);
    const Rendered* Render(const std::string& utf8, int pixelSize, int wrap);

    SDL_Renderer* renderer_;
    std::string fontPath_;
    bool fontPath_ok_ = false;
    std::string fontError_;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::tuple<std::string, int, int>, Rendered> texts_;
    std::map<std::tuple<std::string, int, int, int>, int> fits_;  // text, size, box w, h -> size
    std::vector<SDL_Vertex> vertices_;
    bool translucent_ = false;  // some vertex of the batch is not opaque
    std::uint64_t frame_ = 1;
};

SDL_Color ToSdl(Color c);

}  // namespace engine::window
