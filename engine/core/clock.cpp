#include "engine/core/clock.h"

#include "engine/core/world.h"

namespace engine {

float Time::Delta() {
    const Clock& c = World::Current().clock();
    return c.inPhysicsStep ? Clock::kFixedStep : c.delta;
}
double Time::Now() {
    const Clock& c = World::Current().clock();
    return c.inPhysicsStep ? c.physicsTime : c.time;
}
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
