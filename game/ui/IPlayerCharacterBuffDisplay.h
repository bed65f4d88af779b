#pragma once

namespace engine {
class GameObject;
}

namespace gloam {

// The HUD strip of the hero's buff icons. An ability that shows an icon finds it by type.
class IPlayerCharacterBuffDisplay {
public:
    // A new icon under the strip in the buff look, hidden until its picture is set; its object carries an
    // `IBuffIcon`. None when the strip has no icon template.
    virtual engine::GameObject* AddBuffIcon() = 0;

protected:
    ~IPlayerCharacterBuffDisplay() = default;
};

}  // namespace gloam
