#pragma once

namespace gloam {

// What the revenge reads of an owned revenge upgrade: which bonus it grants and its current level's value.
class IRevengeUpgrade {
public:
    enum class Kind { Lifesteal, AttackSpeed };

    virtual Kind RevengeKind() const = 0;
    virtual float RevengeValue() const = 0;

protected:
    virtual ~IRevengeUpgrade() = default;
};

}  // namespace gloam
