/*
 * Finds the boss's unit at start, from this child object upwards, and keeps it as the detector's
 * state.
 */
#include "bosses/boss_detector.h"

#include "engine/core/object.h"

namespace bosses {

void BossDetector::OnStart() {
    state = object().GetComponentInParent<battle::StateBase>();
}

}  // namespace bosses
