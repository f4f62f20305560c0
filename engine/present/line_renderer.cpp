/*
 * Guards access to the point list by index: a bad index is logged on writing but answered silently
 * on reading.
 */
#include "engine/present/line_renderer.h"

#include <string>

#include "engine/log.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // The sign is checked before the cast, since -1 would become the largest size_t and resize
    // would throw.
    points_.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
}

void LineRenderer::SetPosition(int index, Vector3 point) {
    if (index < 0 || static_cast<std::size_t>(index) >= points_.size()) {
        LogError("line point " + std::to_string(index) + " outside " + std::to_string(points_.size()) +
                 " points on " + name());
        return;
    }
    points_[static_cast<std::size_t>(index)] = point;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= points_.size()) return Vector3::Zero();
    return points_[static_cast<std::size_t>(index)];
}

}  // namespace engine
