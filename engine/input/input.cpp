/*
 * Turns fed input into state that stays steady while a frame reads it. The feeding calls only
 * append events to a queue; BeginFrame applies them in order until one has to wait, the getters
 * read the result, and EndFrame clears what lasts a single frame. All of it works on one
 * process-wide state, which hooks BeginFrame and EndFrame into the current world's passes on the
 * first read or feed and is cleared when that world's passes go.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// One key or button. At most one of down and up is set in a frame, because Apply refuses a second
// edge until EndFrame has cleared the first.
struct Edges {
    bool held = false;
    bool down = false;
    bool up = false;
    bool HadEdge() const { return down || up; }
};

enum class FedKind {
    KeyPress,
    KeyRelease,
    MousePress,
    MouseRelease,
    MouseMove,
    Axis,
    TouchBegin,
    TouchMove,
    TouchEnd,
    TouchCancel
};

struct Fed {
    FedKind kind;
    std::string name;  // key or axis
    int id = 0;        // button or finger
    Vector2 position;
    float amount = 0;
};

Fed Named(FedKind kind, std::string_view name, float amount = 0) {
    return Fed{kind, std::string(name), 0, {}, amount};
}
Fed Numbered(FedKind kind, int id, Vector2 position = {}) {
    return Fed{kind, {}, id, position, 0};
}

// Lives inside the world's frame passes: when that world goes, so does the state it served.
struct WorldLink {
    ~WorldLink();
};

struct State {
    // std::less<> lets the getters look up a string_view without building a string.
    std::map<std::string, Edges, std::less<>> keys;
    std::array<Edges, Input::kMouseButtons> mouse{};
    Vector2 mousePosition;
    std::map<std::string, float, std::less<>> axes;
    std::vector<Touch> touches;
    std::vector<Fed> fed;

    // Weak on purpose: the pass callbacks own the link, so it expires with them and shows that the
    // state must attach again.
    std::weak_ptr<WorldLink> link;
    Subscription beginPass;
    Subscription endPass;

    void Clear() {
        keys.clear();
        mouse = {};
        mousePosition = {};
        axes.clear();
        touches.clear();
        fed.clear();
    }
};

State& S() {
    static State s;
    return s;
}

WorldLink::~WorldLink() {
    S().Clear();
}

void EnsureAttached() {
    State& s = S();
    // Already attached, or no world to attach to. In the second case events still queue up, and
    // they apply once BeginFrame is called.
    if (!s.link.expired() || !World::Exists()) return;
    auto link = std::make_shared<WorldLink>();
    s.link = link;
    World& w = World::Current();
    // Both callbacks capture the link and the local copy ends with this function, so from then on
    // the callbacks alone keep it alive.
    s.beginPass = w.AddPass(FramePass::Input, [link] { Input::BeginFrame(); });
    s.endPass = w.AddPass(FramePass::EndOfFrame, [link] { Input::EndFrame(); });
}

State& Reading() {
    EnsureAttached();
    return S();
}

// Only queues the event; the getters show no change before the next BeginFrame.
void Feed(Fed f) {
    EnsureAttached();
    S().fed.push_back(std::move(f));
}

// The pointer is into the vector, so it holds only until a touch is added or removed.
Touch* FindTouch(std::vector<Touch>& touches, int fingerId) {
    auto it =
        std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches.end() ? nullptr : &*it;
}

bool Lifted(const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
}

bool ValidButton(int button) {
    return button >= 0 && button < Input::kMouseButtons;
}

// Applies one fed event; false when it must wait for the next frame.
bool Apply(State& s, const Fed& f) {
    auto press = [](Edges& e) {
        if (e.HadEdge()) return false;
        // Pressing something already held is used up without a new down edge.
        if (!e.held) e.held = e.down = true;
        return true;
    };
    auto release = [](Edges& e) {
        if (e.HadEdge()) return false;
        if (e.held) {
            e.held = false;
            e.up = true;
        }
        return true;
    };
    switch (f.kind) {
        case FedKind::KeyPress:
            return press(s.keys[f.name]);
        case FedKind::KeyRelease:
            return release(s.keys[f.name]);
        case FedKind::MousePress:
            // An invalid button counts as applied. Returning false would leave it at the head of
            // the queue and block every later event for good.
            return !ValidButton(f.id) || press(s.mouse[static_cast<std::size_t>(f.id)]);
        case FedKind::MouseRelease:
            return !ValidButton(f.id) || release(s.mouse[static_cast<std::size_t>(f.id)]);
        case FedKind::MouseMove:
            s.mousePosition = f.position;
            return true;
        case FedKind::Axis:
            // Summed, so amounts of 2 and 3 fed for one frame read as 5.
            s.axes[f.name] += f.amount;
            return true;
        case FedKind::TouchBegin: {
            Touch* t = FindTouch(s.touches, f.id);
            if (!t) {
                s.touches.push_back(Touch{f.id, f.position, {}, TouchPhase::Began});
                return true;
            }
            // The same finger lifted this frame goes down again next frame.
            return !Lifted(*t);
        }
        case FedKind::TouchMove: {
            Touch* t = FindTouch(s.touches, f.id);
            // A move for a finger that is not down, or was lifted this frame, is dropped rather
            // than kept waiting.
            if (!t || Lifted(*t)) return true;
            // A touch that began this frame has to be seen as Began first, so its move waits a
            // frame; TouchEnd does the same, which keeps a quick tap visible for two frames.
            if (t->phase == TouchPhase::Began) return false;
            // Added up over the frame: moves from x 10 to 15 and then 18 leave a delta of 8 and a
            // position of 18.
            t->deltaPosition += f.position - t->position;
            t->position = f.position;
            t->phase = TouchPhase::Moved;
            return true;
        }
        case FedKind::TouchEnd:
        case FedKind::TouchCancel: {
            Touch* t = FindTouch(s.touches, f.id);
            if (!t || Lifted(*t)) return true;
            if (t->phase == TouchPhase::Began) return false;
            t->phase = f.kind == FedKind::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
            return true;
        }
    }
    return true;
}

}  // namespace

int Input::TouchCount() {
    return static_cast<int>(Reading().touches.size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = Reading().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) return Touch{};
    return touches[static_cast<std::size_t>(index)];
}

bool Input::GetMouseButton(int button) {
    return ValidButton(button) && Reading().mouse[static_cast<std::size_t>(button)].held;
}
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && Reading().mouse[static_cast<std::size_t>(button)].down;
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && Reading().mouse[static_cast<std::size_t>(button)].up;
}
Vector2 Input::MousePosition() {
    return Reading().mousePosition;
}

float Input::GetAxisRaw(std::string_view axis) {
    const auto& axes = Reading().axes;
    auto it = axes.find(axis);
    return it == axes.end() ? 0.0f : it->second;
}

bool Input::GetKey(std::string_view key) {
    // find rather than operator[], so asking about a key that was never fed adds no entry.
    const auto& keys = Reading().keys;
    auto it = keys.find(key);
    return it != keys.end() && it->second.held;
}
bool Input::GetKeyDown(std::string_view key) {
    const auto& keys = Reading().keys;
    auto it = keys.find(key);
    return it != keys.end() && it->second.down;
}
bool Input::GetKeyUp(std::string_view key) {
    const auto& keys = Reading().keys;
    auto it = keys.find(key);
    return it != keys.end() && it->second.up;
}

void Input::PressKey(std::string_view key) {
    Feed(Named(FedKind::KeyPress, key));
}
void Input::ReleaseKey(std::string_view key) {
    Feed(Named(FedKind::KeyRelease, key));
}
void Input::PressMouseButton(int button) {
    Feed(Numbered(FedKind::MousePress, button));
}
void Input::ReleaseMouseButton(int button) {
    Feed(Numbered(FedKind::MouseRelease, button));
}
void Input::MoveMouse(Vector2 position) {
    Feed(Numbered(FedKind::MouseMove, 0, position));
}
void Input::AddAxisMovement(std::string_view axis, float amount) {
    Feed(Named(FedKind::Axis, axis, amount));
}
void Input::BeginTouch(int fingerId, Vector2 position) {
    Feed(Numbered(FedKind::TouchBegin, fingerId, position));
}
void Input::MoveTouch(int fingerId, Vector2 position) {
    Feed(Numbered(FedKind::TouchMove, fingerId, position));
}
void Input::EndTouch(int fingerId) {
    Feed(Numbered(FedKind::TouchEnd, fingerId));
}
void Input::CancelTouch(int fingerId) {
    Feed(Numbered(FedKind::TouchCancel, fingerId));
}

void Input::BeginFrame() {
    State& s = S();
    // Stops at the first event that must wait, which keeps the order. With a press and release of
    // "a" fed together, the press applies and the release is refused, so applied is 1; the release
    // stays queued and gives its up edge next frame.
    std::size_t applied = 0;
    while (applied < s.fed.size() && Apply(s, s.fed[applied])) ++applied;
    s.fed.erase(s.fed.begin(), s.fed.begin() + static_cast<std::ptrdiff_t>(applied));
}

void Input::EndFrame() {
    State& s = S();
    for (auto& [name, e] : s.keys) e.down = e.up = false;
    for (auto& e : s.mouse) e.down = e.up = false;
    s.axes.clear();
    // Lifted touches have to go before the loop below, which would otherwise turn them Stationary
    // and leave them down.
    std::erase_if(s.touches, Lifted);
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

void Input::Reset() {
    State& s = S();
    s.beginPass.Reset();
    s.endPass.Reset();
    // With the link dropped, the next read or feed attaches again, even to the same world.
    s.link.reset();
    s.Clear();
}

}  // namespace engine
