/*
 * Plays named clips by remembering a start time and comparing it with the world clock. Nothing
 * runs per frame: whether a clip has ended is worked out when asked.
 */
#include "engine/anim/animation.h"

#include "engine/core/world.h"
#include "engine/log.h"

namespace engine {

Animation::Animation(std::vector<AnimationClip> clips, std::string defaultClip)
    : clips_(std::move(clips)), defaultClip_(std::move(defaultClip)) {
    if (defaultClip_.empty() && !clips_.empty()) defaultClip_ = clips_.front().name;
}

void Animation::AddClip(AnimationClip clip) {
    if (defaultClip_.empty()) defaultClip_ = clip.name;
    clips_.push_back(std::move(clip));
}

const AnimationClip* Animation::Find(std::string_view name) const {
    // With duplicate names the first added wins. The returned pointer lasts only until clips_ next
    // changes.
    for (const auto& c : clips_)
        if (c.name == name) return &c;
    return nullptr;
}

double Animation::Now() const {
    return object().world().clock().time;
}

bool Animation::Play() {
    return Play(defaultClip_);
}

bool Animation::Play(std::string_view clip) {
    if (!IsActiveAndEnabled()) return false;
    if (!Find(clip)) {
        LogWarning("no animation clip '" + std::string(clip) + "' on " + name());
        return false;
    }
    current_ = std::string(clip);
    playing_ = true;
    startedAt_ = Now();
    return true;
}

void Animation::Stop() {
    playing_ = false;
}

bool Animation::IsPlaying() const {
    if (!playing_) return false;
    const AnimationClip* c = Find(current_);
    if (!c) return false;
    // A clip of length 1.5 started at 10 plays at 11.4 but not at 11.5; playing_ itself stays true
    // after that.
    return c->loop || Now() - startedAt_ < static_cast<double>(c->length);
}

bool Animation::IsPlaying(std::string_view clip) const {
    return current_ == clip && IsPlaying();
}

void Animation::OnEnable() {
    // Looking the clip up first keeps a component without clips from logging Play's warning.
    if (playAutomatically_ && Find(defaultClip_)) Play(defaultClip_);
}

void Animation::OnDisable() {
    playing_ = false;
}

}  // namespace engine
