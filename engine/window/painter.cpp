/*
 * Batches coloured triangles in vertices_ and hands them to SDL together, since many small draw
 * calls are slow. Text and clip changes act on the renderer directly, so they call Flush first to
 * keep the drawing order. A frame runs from Clear to EndFrame, which sends what is left and ages
 * the cached text. Fonts are cached by size, text textures by string, size and wrap width, and
 * fits_ remembers which size made a text fit its box.
 */
#include "engine/window/painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::window {

namespace {

Uint8 Channel(float v) {
    // Written as a negated test so that NaN also becomes 0. Values between the ends are rounded:
    // 0.5 gives 127.5, stored as 128.
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    return static_cast<Uint8>(std::lround(v * 255.0f));
}

constexpr int kSmallestText = 9;  // smaller is not read on a phone
constexpr int kLargestText = 160;
// Counted in frames, not time: about four seconds at 60 frames a second.
constexpr std::uint64_t kTextLifetimeFrames = 240;

}  // namespace

SDL_Color ToSdl(Color c) {
    return SDL_Color{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

Painter::Painter(SDL_Renderer* renderer, const std::string& fontPath) : renderer_(renderer), fontPath_(fontPath) {
    if (TTF_WasInit() == 0) TTF_Init();
    if (TTF_Font* probe = TTF_OpenFont(fontPath.c_str(), 16)) {
        fontPath_ok_ = true;
        // The probe is kept as the size 16 font, and the destructor closes it with the others.
        fonts_[16] = probe;
    } else {
        fontError_ = "the font " + fontPath + " cannot be read: " + TTF_GetError();
    }
}

Painter::~Painter() {
    // Needs the renderer still alive, because destroying a renderer frees its textures too.
    for (auto& [key, r] : texts_) SDL_DestroyTexture(r.texture);
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

void Painter::Clear(Color c) {
    // Shapes queued but not flushed before this point are dropped.
    vertices_.clear();
    translucent_ = false;
    SDL_Color s = ToSdl(c);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, 255);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
}

void Painter::Triangle(Point a, Point b, Point c, Color ca, Color cb, Color cc) {
    for (auto [p, col] : {std::pair{a, ca}, std::pair{b, cb}, std::pair{c, cc}}) {
        SDL_Color s = ToSdl(col);
        // One translucent corner makes the whole batch blend, since a batch is drawn with a single
        // blend mode.
        translucent_ = translucent_ || s.a < 255;
        vertices_.push_back(SDL_Vertex{SDL_FPoint{p.x, p.y}, s, SDL_FPoint{0, 0}});
    }
}

void Painter::Quad(Point a, Point b, Point c, Point d, Color col) {
    Quad(a, b, c, d, col, col, col, col);
}

// Corners go round the edge in order. Both triangles share the a-c diagonal and its two colours,
// so a gradient meets there without a seam.
void Painter::Quad(Point a, Point b, Point c, Point d, Color ca, Color cb, Color cc, Color cd) {
    Triangle(a, b, c, ca, cb, cc);
    Triangle(a, c, d, ca, cc, cd);
}

void Painter::Fill(Box b, Color col) {
    if (b.Empty()) return;
    Quad({b.x, b.y}, {b.x + b.w, b.y}, {b.x + b.w, b.y + b.h}, {b.x, b.y + b.h}, col);
}

void Painter::Outline(Box b, float t, Color col) {
    Fill({b.x, b.y, b.w, t}, col);
    Fill({b.x, b.y + b.h - t, b.w, t}, col);
    // The sides start below the top bar and stop above the bottom one, so a translucent outline
    // does not blend twice at its corners. A box 50 high with t 2 gets sides 46 high.
    Fill({b.x, b.y + t, t, b.h - 2 * t}, col);
    Fill({b.x + b.w - t, b.y + t, t, b.h - 2 * t}, col);
}

// Draws a fan from `light` to the rim. An off-centre light shades the disc like a ball, but it
// must lie inside the rim for the fan to cover the disc exactly.
void Painter::Disc(Point centre, float radius, Color inner, Color rim, Point light, int segments) {
    if (!(radius > 0.25f)) return;
    segments = std::clamp(segments, 6, 64);
    Point prev{centre.x + radius, centre.y};
    for (int i = 1; i <= segments; ++i) {
        float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        Point next{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
        Triangle(light, prev, next, inner, rim, rim);
        prev = next;
    }
}

void Painter::Clip(std::optional<Box> box) {
    // The clip applies when geometry is submitted, so shapes queued earlier must go out under the
    // old one.
    Flush();
    if (!box) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{static_cast<int>(std::floor(box->x)), static_cast<int>(std::floor(box->y)),
               std::max(0, static_cast<int>(std::ceil(box->w))), std::max(0, static_cast<int>(std::ceil(box->h)))};
    SDL_RenderSetClipRect(renderer_, &r);
}

void Painter::Flush() {
    if (vertices_.empty()) return;
    // Opaque batches skip blending, which the software renderer does pixel by pixel.
    SDL_SetRenderDrawBlendMode(renderer_, translucent_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
    vertices_.clear();
    translucent_ = false;
}

TTF_Font* Painter::Font(int pixelSize) {
    if (!fontPath_ok_) return nullptr;
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    // A failed open is stored as null too, so that size is not tried again on later calls.
    fonts_[pixelSize] = f;
    return f;
}

// Returns a pointer into the cache, to be used before EndFrame, which may erase the entry. A wrap
// of 0 breaks lines only at newlines. Failures return null and are not cached.
const Painter::Rendered* Painter::Render(const std::string& utf8, int pixelSize, int wrap) {
    auto key = std::make_tuple(utf8, pixelSize, wrap);
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.lastFrame = frame_;
        return &it->second;
    }
    TTF_Font* font = Font(pixelSize);
    if (!font) return nullptr;
    // Rendered in white so that Text can tint it, and one texture serves a string in any colour.
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), SDL_Color{255, 255, 255, 255},
                                                    static_cast<Uint32>(std::max(0, wrap)));
    if (!s) return nullptr;
    Rendered r;
    r.texture = SDL_CreateTextureFromSurface(renderer_, s);
    r.w = s->w;
    r.h = s->h;
    r.lastFrame = frame_;
    SDL_FreeSurface(s);
    if (!r.texture) return nullptr;
    SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
    return &(texts_[key] = r);
}

std::optional<Point> Painter::Measure(const std::string& utf8, int pixelSize) {
    const Rendered* r = Render(utf8, std::clamp(pixelSize, kSmallestText, kLargestText), 0);
    if (!r) return std::nullopt;
    return Point{static_cast<float>(r->w), static_cast<float>(r->h)};
}

std::optional<Box> Painter::Text(const std::string& utf8, int pixelSize, Color color, Box box) {
    if (utf8.empty() || box.Empty() || !(color.a > 0)) return std::nullopt;
    // At least 1, because 0 would turn wrapping off: a box 0.6 wide would otherwise be cut to 0.
    const int wrap = std::max(1, static_cast<int>(box.w));
    int size = std::clamp(pixelSize, kSmallestText, kLargestText);
    // Keyed by the size asked for, not the one found, so the next frame goes straight to the
    // fitted size.
    auto fitKey = std::make_tuple(utf8, size, wrap, static_cast<int>(box.h));
    const Rendered* r = nullptr;
    if (auto fit = fits_.find(fitKey); fit != fits_.end()) {
        r = Render(utf8, fit->second, wrap);
    } else {
        // Shrinks until the lines fit the box, as a best-fit text does.
        int tries = 0;
        // Each pass takes 15% off and rounds down: 40, 34, 28, 23. It stops at kSmallestText or
        // after 11 cuts, so a text asked for at 160 goes no lower than 23. Sizes tried on the way
        // stay cached until EndFrame drops them.
        while ((r = Render(utf8, size, wrap)) && (r->h > box.h || r->w > box.w) && size > kSmallestText &&
               ++tries < 12)
            size = std::max(kSmallestText, static_cast<int>(static_cast<float>(size) * 0.85f));
        fits_[fitKey] = size;
    }
    if (!r) return std::nullopt;
    // The text is copied to the renderer at once; shapes still queued would otherwise be drawn
    // over it later.
    Flush();
    SDL_Color c = ToSdl(color);
    SDL_SetTextureColorMod(r->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(r->texture, c.a);
    // Centred in the box and free to stick out: a text 120 wide in a box at x 50 and 100 wide
    // starts at 40.
    Box ink{box.x + (box.w - static_cast<float>(r->w)) / 2, box.y + (box.h - static_cast<float>(r->h)) / 2,
            static_cast<float>(r->w), static_cast<float>(r->h)};
    // What still does not fit is cut at the box, never drawn over its neighbours.
    SDL_Rect clipBefore;
    SDL_RenderGetClipRect(renderer_, &clipBefore);
    const bool hadClip = SDL_RenderIsClipEnabled(renderer_);
    SDL_Rect cut{static_cast<int>(std::floor(box.x)), static_cast<int>(std::floor(box.y)),
                 static_cast<int>(std::ceil(box.w)), static_cast<int>(std::ceil(box.h))};
    // Keeps the text inside the caller's clip as well, such as one set through Clip.
    if (hadClip) SDL_IntersectRect(&cut, &clipBefore, &cut);
    SDL_RenderSetClipRect(renderer_, &cut);
    SDL_FRect dst{ink.x, ink.y, ink.w, ink.h};
    SDL_RenderCopyF(renderer_, r->texture, nullptr, &dst);
    // Puts the caller's clip back for the shapes that follow.
    SDL_RenderSetClipRect(renderer_, hadClip ? &clipBefore : nullptr);
    return ink;
}

void Painter::EndFrame() {
    Flush();
    ++frame_;
    for (auto it = texts_.begin(); it != texts_.end();) {
        // An entry last used in frame 100 survives 340 and goes at 341.
        if (frame_ - it->second.lastFrame > kTextLifetimeFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    // Holds only sizes, so emptying it costs no more than fitting the texts again.
    if (fits_.size() > 4096) fits_.clear();
}

}  // namespace engine::window
