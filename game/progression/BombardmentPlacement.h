#pragma once

#include <vector>

namespace gloam {

class BombardmentOrbital;
class PlayerCharacter;

// Puts `count` copies of the bombardment ability's plain or fiery template on the hero's ring in place of every
// orbital it had, each the hero's, hitting for `damagePerHit` with `projectilesPerEnemy` shots at each enemy;
// none without the ability or the template.
std::vector<BombardmentOrbital*> PlaceBombardment(PlayerCharacter& hero, bool fiery, int count, float damagePerHit,
                                                  int projectilesPerEnemy);

}  // namespace gloam
