#pragma once

#include "engine/assets/DataAsset.h"

namespace engine {
class GameObject;
}

namespace gloam {

// A table of reward orbs that a cleared encounter draws its orb from. The rewards' orb table derives from it;
// wave encounters hold one as their `orbDropTable`.
class IOrbDropTable : public engine::DataAsset {
public:
    // The orb template to create, or none when the draw gives nothing.
    virtual engine::GameObject* DrawOrb() = 0;

protected:
    IOrbDropTable() = default;
};

}  // namespace gloam
