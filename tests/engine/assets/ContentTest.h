#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/assets/AssetDatabase.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TempDirectory.h"

namespace assets_test {

// A scene fixture whose application reads its content from a fresh folder that the test fills.
class ContentTest : protected gloam::testing::TempDirectory, public gloam::testing::SceneFixture {
protected:
    ContentTest() : SceneFixture(1234, TempDirectory::string()) {}

    const std::filesystem::path& root() const { return path(); }

    void Write(const std::string& relative, std::string_view text) const {
        std::filesystem::path file = path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    engine::AssetDatabase& assets() { return app().GetService<engine::AssetDatabase>(); }
};

}  // namespace assets_test
