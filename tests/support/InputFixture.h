#pragma once

#include <string>

#include "tests/support/SceneFixture.h"
#include "tests/support/SimulatedDevices.h"

namespace gloam::testing {

// A scene fixture with the simulated devices.
class InputFixture : public SceneFixture, protected SimulatedDevices {
protected:
    InputFixture() : SimulatedDevices(app()) {}
    explicit InputFixture(std::string contentPath)
        : SceneFixture(1234, std::move(contentPath)), SimulatedDevices(app()) {}
};

}  // namespace gloam::testing
