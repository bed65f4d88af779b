#pragma once

namespace gloam {

// Something the world can switch off for good or for a while: regions, orbs, chests, the shop.
class IInteractable {
public:
    virtual bool isInteractable() const = 0;
    virtual void SetIsInteractable(bool value) = 0;

protected:
    ~IInteractable() = default;
};

}  // namespace gloam
