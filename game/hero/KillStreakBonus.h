#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/combat/CharacterStat.h"
#include "game/combat/StatModifier.h"
#include "engine/core/Ref.h"

namespace gloam {

class FloatingTextCSS;
class KillStreakAbility;
class PlayerCharacter;
class UserAttack;

// One stat bonus that grows with the kill streak: the level's value times the streak, gone when it ends.
class KillStreakBonus {
public:
    static constexpr const char* emojiGlyph = "<sprite={0}>";

    virtual ~KillStreakBonus();

    std::shared_ptr<StatModifier> abilityModifier;
    PlayerCharacter* playerCharacter = nullptr;
    float _initialModifierValue = 0.0f;
    std::shared_ptr<FloatingTextCSS> _floatingTextCss;
    KillStreakAbility* _killStreakAbility = nullptr;
    bool _skipFloatingText = false;
    std::string _emojiText;

    virtual void Init(KillStreakAbility& killStreakAbility, std::shared_ptr<FloatingTextCSS> floatingTextCss, int emojiId);
    // Takes the level's name, value and type; during a streak the bonus applies at once, without a text.
    void UpdateModifier(const StatModifier& statModifier, int count);
    void ApplyKillStreak(int count);
    void EndKillStreak();

protected:
    // The stats the kind changes.
    virtual std::vector<CharacterStat*> Stats() const = 0;

private:
    void ApplyModifier();
    void RemoveModifier();
};

class KillStreakBonusAbilityPower final : public KillStreakBonus {
protected:
    std::vector<CharacterStat*> Stats() const override;
};

class KillStreakBonusAttackSpeed final : public KillStreakBonus {
protected:
    std::vector<CharacterStat*> Stats() const override;
};

// On the critical chance of every weapon the hero had when the bonus was made.
class KillStreakBonusCriticalStrike final : public KillStreakBonus {
public:
    void Init(KillStreakAbility& killStreakAbility, std::shared_ptr<FloatingTextCSS> floatingTextCss, int emojiId) override;

protected:
    std::vector<CharacterStat*> Stats() const override;

private:
    std::vector<engine::Ref<UserAttack>> attacks_;
};

class KillStreakBonusDodgeChance final : public KillStreakBonus {
protected:
    std::vector<CharacterStat*> Stats() const override;
};

class KillStreakBonusRangedPower final : public KillStreakBonus {
protected:
    std::vector<CharacterStat*> Stats() const override;
};

}  // namespace gloam
