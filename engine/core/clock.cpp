/*
 * Looks up the current world on each call; scale changes go through the world rather than straight
 * into its clock.
 */
#include "engine/core/clock.h"

#include "engine/core/world.h"

namespace engine {

double Time::RealNow() {
    return World::Current().clock().realTime;
}
float Time::Scale() {
    return World::Current().clock().timeScale;
}
void Time::SetScale(float scale) {
    World::Current().SetTimeScale(scale);
}
std::int64_t Time::Frame() {
    return World::Current().clock().frame;
}

}  // namespace engine
