#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foundation/HandlerList.h"
#include "game/hero/KillStreakBonus.h"
#include "game/hero/PlayerCharacterAbility.h"

namespace gloam {

class FloatingTextCSS;

// Kills by the hero count up a streak, kept in the player state from level to level, that scales the
// bonuses the kill-streak upgrades add; the first hit the hero takes ends it. Starts with its first bonus.
class KillStreakAbility final : public PlayerCharacterAbility {
public:
    std::shared_ptr<FloatingTextCSS> killStreakIncreaseCss;
    std::shared_ptr<FloatingTextCSS> killStreakEndCss;
    std::shared_ptr<FloatingTextCSS> killStreakBonusCss;
    float delayBetweenStatusTexts = 0.3f;
    float playerFloatingTextSpawnYOffset = 2.5f;
    float enemyFloatingTextSpawnYOffset = 2.5f;
    HandlerList<int> OnKillStreakIncrement;
    HandlerList<> OnKillStreakEnded;
    std::vector<std::unique_ptr<KillStreakBonus>> _abilityBonuses;
    int _killStreakCount = 0;
    bool _abilityInitialized = false;
    engine::Ref<engine::Transform> _playerTransform;

    int FloatingTextCount() const { return _floatingTextCount; }

    // Once: the listeners, and the streak carried in the player state.
    void Activate();
    template <class T>
    T& AddBonus(const StatModifier& statModifier, int emojiId) {
        return static_cast<T&>(AddBonus(typeid(T), []() -> std::unique_ptr<KillStreakBonus> { return std::make_unique<T>(); }, statModifier, emojiId));
    }
    // A status text over the hero, queued after the ones shown just before.
    void ShowStatusText(const std::string& message, const FloatingTextCSS* css);

    void OnDestroy() override;

    static void Reflect(engine::Fields<KillStreakAbility>& fields);

private:
    KillStreakBonus& AddBonus(const std::type_info& type, std::unique_ptr<KillStreakBonus> (*make)(), const StatModifier& statModifier,
                              int emojiId);
    void Listen(bool listen);
    void OnKilled(const EventParam& param);
    void OnDamage(const EventParam& param);
    void SetCount(int count);

    int _floatingTextCount = 0;
};

}  // namespace gloam
