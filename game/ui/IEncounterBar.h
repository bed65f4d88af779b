#pragma once

#include <memory>

#include "engine/assets/DataAsset.h"

namespace gloam {

class EnemyCharacter;

// The HUD bar a boss's intro brings in: it fills to the boss's maximum hit points, then follows them until the
// hero kills a boss. The style is the intro's `EncounterBarCSS`; any other asset leaves the bar's look as it is.
// Found by type, inactive objects included.
class IEncounterBar {
public:
    virtual void ActivateBossEncounter(EnemyCharacter& boss, std::shared_ptr<engine::DataAsset> css) = 0;

protected:
    ~IEncounterBar() = default;
};

}  // namespace gloam
