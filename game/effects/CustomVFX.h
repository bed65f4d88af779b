#pragma once

#include "engine/core/Behaviour.h"

namespace gloam {

// A visual effect that game code starts by hand; each kind plays its own.
class CustomVFX : public engine::Behaviour {
public:
    virtual void Play() {}
};

}  // namespace gloam
