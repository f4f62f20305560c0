/*
 * Small behaviours that remove, move, scroll or fade one object each, or set one value on it.
 * Timed removal is requested once at start through the world's delayed Destroy, while endless
 * motion runs in OnFrame or in a routine that gives the frame back with co_await. Handles and
 * component lookups are tested before use, so a missing target just skips the work.
 */
#include "battle/small_effects.h"

#include "battle/monster_state.h"
#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/present/renderer.h"
#include "engine/random.h"

namespace battle {

void SelfDestroyScript::OnStart() {
    object().world().Destroy(&object(), 3);
}

void SelfDestruct::OnStart() {
    if (selfdestruct_in != 0) object().world().Destroy(&object(), selfdestruct_in);
}

void UW::OnFrame() {
    auto* r = GetComponent<engine::Renderer>();
    if (!r) return;
    engine::MaterialRef m = r->OwnMaterial();
    if (!m) return;
    const auto t = static_cast<float>(engine::Time::Now());
    m->mainTextureOffset = {t * ScrollX, t * ScrollY};
}

void Move::OnStart() {
    trans = &object();
    object().world().Destroy(&object(), 3);
}

void Move::OnFrame() {
    if (auto* t = trans.Get()) t->transform().Translate({0, -0.5f, 0});
}

void UpDown::OnStart() {
    trans = &object();
    StartRoutine(Bob());
}

engine::Routine UpDown::Bob() {
    for (;;) {
        for (int direction : {1, -1}) {
            for (std::int32_t i = 0; i < height; ++i) {
                // Each step covers twice the current frame's delta, then rests 0.1 s: at a delta
                // of 0.02 and a height of 5, one leg rises 0.2 in about half a second.
                if (auto* t = trans.Get())
                    t->transform().Translate(
                        {0, static_cast<float>(direction) * 2 * engine::Time::Delta(), 0});
                co_await engine::WaitSeconds{0.1f};
            }
        }
        // With no steps the phases swap at once; give the frame back rather than spin.
        if (height <= 0) co_await engine::WaitFrame{};
    }
}

void RandomAS::OnStart() {
    state = GetComponent<MonsterState>();
    // With `random` at 1 the interval falls between 0.8 and 1.2 s.
    if (auto* s = state.Get()) s->atkSpeed = engine::Rng().Range(random - 0.2f, random + 0.2f);
}

namespace {
template <class Widget>
engine::Routine BlinkForever(engine::Handle<Widget> widget) {
    for (;;) {
        if (auto* w = widget.Get()) w->color.a = 0;
        // The handle is tested again after each wait, since the widget can vanish while the
        // routine is suspended.
        while (widget && widget->color.a < 1) {
            widget->color.a += 0.5f * engine::Time::Delta();
            co_await engine::WaitFrame{};
        }
        if (auto* w = widget.Get()) w->color.a = 1;
        while (widget && widget->color.a > 0) {
            widget->color.a -= 0.5f * engine::Time::Delta();
            co_await engine::WaitFrame{};
        }
        // Once the widget is gone neither fade loop waits, so without this exit the outer loop
        // would spin inside one frame.
        if (!widget) co_return;
    }
}
}  // namespace

void TextFade::OnCreate() {
    text = GetComponent<engine::Text>();
    StartRoutine(Blink());
}

engine::Routine TextFade::Blink() {
    return BlinkForever(text);
}

void ImageFade::OnEnable() {
    image = GetComponent<engine::Image>();
    StartRoutine(Blink());
}

engine::Routine ImageFade::Blink() {
    return BlinkForever(image);
}

}  // namespace battle
