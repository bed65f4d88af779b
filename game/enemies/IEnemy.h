#pragma once

namespace gloam {

// Marks the characters that are enemies, for the area queries that look for enemies only.
class IEnemy {
protected:
    virtual ~IEnemy() = default;
};

}  // namespace gloam
