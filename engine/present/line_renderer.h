#pragma once

#include <vector>

#include "engine/math/vector3.h"
#include "engine/present/renderer.h"

namespace engine {

// A line through a list of points (aim lines, tracers, beams), in scene coordinates.
class LineRenderer : public Renderer {
  public:
    // Growing keeps the points there are and adds points at the origin; negative counts as 0.
    void SetPositionCount(int count);
    int PositionCount() const { return static_cast<int>(points_.size()); }
    // An index outside the list is a mistake of the caller: logged, and the line is unchanged.
    void SetPosition(int index, Vector3 point);
    Vector3 GetPosition(int index) const;  // the origin outside the list
    void SetPositions(std::vector<Vector3> points) { points_ = std::move(points); }
    const std::vector<Vector3>& Positions() const { return points_; }

    float StartWidth() const { return startWidth_; }
    float EndWidth() const { return endWidth_; }
    void SetWidths(float start, float end) {
        startWidth_ = start;
        endWidth_ = end;
    }

  private:
    std::vector<Vector3> points_;
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
};

}  // namespace engine
