#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace battle {

// What a unit's last smoothed turn was worked out from, and what each of its sums gave: the yaw
// toward the target, the yaw read back from the rotation, the smoothing step and the rotation
// built from its result. A unit standing still and facing a still target asks the very same sums
// every step; each is answered from here while its inputs hold the same bits, so every answer is
// the one working it out again would give.
struct TurnMemo {
    bool aimed = false;
    engine::Vector3 from, to;
    float wanted = 0;

    bool read = false;
    engine::Quaternion rotation;
    float yaw = 0;

    bool smoothed = false;
    float current = 0, target = 0, velocityIn = 0, smoothTime = 0, deltaTime = 0;
    float result = 0, velocityOut = 0;

    bool built = false;
    float builtYaw = 0;
    engine::Quaternion turned;

    // The last rotation set, and what the unit's local rotation became: setting the same one
    // again under a parent turned the same way works out the same local rotation, and writing a
    // local rotation back unchanged does nothing, so the step is left out while all three hold.
    bool set = false;
    bool parented = false;
    engine::Quaternion setTo, parentRotation, local;
};

}  // namespace battle
