#pragma once

namespace gloam::testing {

// Registers a test file's own classes when its test binary starts, after the game's (TestMain.cpp):
//
//   const gloam::testing::TestClasses registered([] { GLOAM_REGISTER_COMPONENT(Bolt); });
class TestClasses {
public:
    explicit TestClasses(void (*registration)());

    static void RegisterAll();
};

}  // namespace gloam::testing
