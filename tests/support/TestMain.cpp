#include <gtest/gtest.h>

#include <vector>

#include "game/GameClasses.h"
#include "tests/support/TestClasses.h"

namespace gloam::testing {
namespace {

std::vector<void (*)()>& Registrations() {
    static std::vector<void (*)()> registrations;
    return registrations;
}

}  // namespace

TestClasses::TestClasses(void (*registration)()) { Registrations().push_back(registration); }

void TestClasses::RegisterAll() {
    for (auto registration : Registrations()) registration();
}

}  // namespace gloam::testing

// Every test binary sees the classes the game registers, as the game does before it reads a file.
int main(int argc, char** argv) {
    gloam::RegisterGameClasses();
    gloam::testing::TestClasses::RegisterAll();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
