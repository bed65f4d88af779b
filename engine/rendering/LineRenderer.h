#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Renderer.h"

namespace engine {

// A polyline through points, in world space unless `useWorldSpace` is off.
class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    // Multiplies the material's colour from the first point to the last.
    Color startColor = Color::white();
    Color endColor = Color::white();

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }

    static void Reflect(Fields<LineRenderer>& fields);

private:
    void CheckIndex(int index) const;

    std::vector<Vector3> positions_;
};

}  // namespace engine
