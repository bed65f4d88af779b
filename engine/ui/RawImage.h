#pragma once

#include <memory>

#include "engine/math/Rect.h"
#include "engine/rendering/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine {

template <class T>
class Fields;

// A UI picture of a whole texture, or of the part of it that `uvRect` names (offsets scroll it).
class RawImage : public Graphic {
public:
    std::shared_ptr<const Texture2D> texture;

    Rect uvRect() const { return uvRect_; }
    void SetUVRect(Rect uvRect);

    static void Reflect(Fields<RawImage>& fields);

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
