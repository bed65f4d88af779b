/*
 * Writes small pictures as PNG files into a temporary folder and reads them back, then checks that
 * bad paths, sizes and contents throw std::runtime_error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/platform/PngFile.h"
#include "tests/support/TempDirectory.h"

namespace {

TEST(PngFileTest, PicturesComeBackPixelForPixel) {
    gloam::testing::TempDirectory folder;
    engine::Picture picture{3, 2, {}};
    // The 24 bytes run 0, 10, up to 230, all different, so a swapped row, pixel or channel would
    // show. Alpha varies as well, so it must survive unchanged.
    for (int i = 0; i < 3 * 2 * 4; ++i) picture.rgba.push_back(static_cast<std::uint8_t>(i * 10));
    std::string path = (folder.path() / "shot.png").string();
    engine::PngFile::Write(path, picture);

    engine::Picture back = engine::PngFile::Read(path);
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.rgba, picture.rgba);
    // No file with the .tmp suffix may remain beside the picture after a successful write.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(PngFileTest, FailuresNameTheFileAndLeaveNothingBehind) {
    gloam::testing::TempDirectory folder;
    std::string missingFolder = (folder.path() / "no" / "shot.png").string();
    engine::Picture picture{1, 1, {1, 2, 3, 4}};
    try {
        engine::PngFile::Write(missingFolder, picture);
        FAIL() << "wrote into a folder that does not exist";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(missingFolder), std::string::npos) << e.what();
    }
    // A 2 by 2 picture needs 16 bytes of RGBA and gets 4, so the write must throw and leave no
    // file.
    EXPECT_THROW(engine::PngFile::Write((folder.path() / "short.png").string(), {2, 2, {1, 2, 3, 4}}),
                 std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "short.png"));
    std::string text = (folder.path() / "text.png").string();
    std::ofstream(text) << "not a picture";
    EXPECT_THROW(engine::PngFile::Read(text), std::runtime_error);
}

}  // namespace
