/*
 * Runs the whole game headless from its boot scene on a cut-down copy of the shipped content and
 * checks the exit code and the text report. SetUp builds the content in a temporary directory
 * before each test, Options points a run at it, and RunHeadless fills output, from which Screens
 * draws the order of the screens. One test wins both short acts, the other loses on purpose. Since
 * the short levels are cut from the first demo level at run time, changes to that level or to the
 * shipped menus reach these tests too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "HeadlessRun.h"
#include "PlaySession.h"
#include "tests/support/TempDirectory.h"

namespace gloam::testing {
namespace {

namespace fs = std::filesystem;

// The shipped game with two acts of one short level each, the second opened by the first: the boot, the
// menus, the screens and the levels' kit are the shipped ones, only the acts are short. Made beside the test,
// so levels others add to the shipped acts do not lengthen it.
class ShortContent {
public:
    // The root has to exist and be empty: the links are made directly in it, and std::filesystem
    // throws if a link's name is already taken. Folders used as they are become links, while
    // folders that get changed files are made as real directories.
    explicit ShortContent(const fs::path& root) : root_(root) {
        const fs::path shipped = GLOAM_SOURCE_DIR "/content";
        for (const char* folder : {"animators", "prefabs", "resources"}) fs::create_directory_symlink(shipped / folder, root / folder);
        fs::create_directories(root / "assets" / "acts");
        // The assets are linked entry by entry so that acts can be a real directory here. Were the
        // whole assets folder one link, the Write calls below would put the short acts into the
        // shipped content.
        for (const auto& entry : fs::directory_iterator(shipped / "assets")) {
            if (entry.path().filename() != "acts") fs::create_symlink(entry.path(), root / "assets" / entry.path().filename());
        }
        // The build index is the level's place in scenes/index.json written below, counted from
        // zero: Boot 0, MainMenuMobile 1, MainMenuPC 2, ShortLevel1 3, ShortLevel2 4. The extra
        // braces around the level make the JSON value a list with one object in it.
        Write("assets/acts/ShortOne.json", {{"class", "ActConfig"}, {"key", "ShortOne"}, {"title", "SHORT ONE"},
                                            {"unlockedByDefault", true},
                                            {"levels", {{{"sceneName", "ShortLevel1"}, {"sceneBuildIndex", 3}}}}});
        // Ties the second act to the first: ShortTwo names this requirement, which names ShortOne,
        // so the run has to complete ShortOne before it can show that ShortTwo opens.
        Write("assets/acts/ShortTwoRequirement.json",
              {{"class", "CompletedOtherActRequirement"}, {"otherAct", "assets/acts/ShortOne"}});
        Write("assets/acts/ShortTwo.json", {{"class", "ActConfig"}, {"key", "ShortTwo"}, {"title", "SHORT TWO"},
                                            {"unlockRequirement", "assets/acts/ShortTwoRequirement"},
                                            {"levels", {{{"sceneName", "ShortLevel2"}, {"sceneBuildIndex", 4}}}}});
        fs::create_directories(root / "scenes" / "levels");
        // The boot and menu scenes are copied rather than linked because their ActManager must
        // list the short acts; the rest of each scene is written back as it was read.
        for (const char* scene : {"Boot.json", "MainMenuMobile.json", "MainMenuPC.json"}) {
            nlohmann::json loaded = Read(shipped / "scenes" / scene);
            for (auto& object : loaded["objects"]) {
                if (!object.contains("components")) continue;
                for (auto& component : object["components"]) {
                    if (component["class"] == "ActManager") component["actConfigs"] = {"assets/acts/ShortOne", "assets/acts/ShortTwo"};
                }
            }
            Write(std::string("scenes/") + scene, loaded);
        }
        // The flag leaves Crab2 without its protection in the second level, so the two levels are
        // not the same fight.
        Write("scenes/levels/ShortLevel1.json", ShortLevel(shipped, false));
        Write("scenes/levels/ShortLevel2.json", ShortLevel(shipped, true));
        Write("scenes/index.json",
              {{"scenes", {"Boot", "MainMenuMobile", "MainMenuPC", "levels/ShortLevel1", "levels/ShortLevel2"}}});
    }

private:
    // The first demo level's ground, walls, hero, camera, HUD, two crabs and its end, without gates, waves,
    // rails and the rest of its fights; the game-over screen offers its choices at once.
    static nlohmann::json ShortLevel(const fs::path& shipped, bool oneCrab) {
        static const std::set<std::string> kept{"Crab1", "Crab2"};
        static const std::set<std::string> dropped{"prefabs/Gate", "prefabs/WaveSpawner", "prefabs/FishRat", "prefabs/Mummy",
                                                   "prefabs/RangedEnemy", "prefabs/PirateRat", "prefabs/TrainingDummy",
                                                   "prefabs/ArmoredCrab", "prefabs/Crab", "prefabs/pickups/Coin",
                                                   "prefabs/pickups/Heart", "prefabs/pickups/Energy",
                                                   "prefabs/pickups/CoinDisappearing", "prefabs/pickups/HeartDisappearing",
                                                   "prefabs/pickups/EnergyDisappearing"};
        static const std::set<std::string> droppedKinds{"CameraOnRailsController", "CameraOnRailsRegion", "BezierPathComponent",
                                                        "ClearSpecificEnemiesCondition", "ClearAllEnemiesCondition",
                                                        "TextFadeoutHardcoded", "BreakableObject", "Checkpoint"};
        nlohmann::json level = Read(shipped / "scenes" / "levels" / "DemoLevel1.json");
        nlohmann::json objects = nlohmann::json::array();
        for (auto& object : level["objects"]) {
            std::string name = object.value("name", "");
            // A kept name outweighs the drop rules: Crab1 stays even if its prefab is in the
            // dropped set. With oneCrab, Crab2 loses that protection and is judged by its prefab,
            // name and components like other objects.
            bool keep = kept.count(name) > 0 && !(oneCrab && name == "Crab2");
            // An object without a prefab or a name yields an empty string here, which matches
            // neither rule, so plain scene objects stay unless a component below rules them out.
            // The rfind from position 0 tests for a prefix: "Wave2" is dropped, "BigWave" is not.
            bool drop = dropped.count(object.value("prefab", "")) > 0 || name.rfind("Wave", 0) == 0;
            for (const auto& component : object.value("components", nlohmann::json::array())) {
                if (droppedKinds.count(component.value("class", "")) > 0) drop = true;
            }
            if (!keep && drop) continue;
            if (object.contains("components")) {
                for (auto& component : object["components"]) {
                    if (component.value("class", "") == "LevelController") component["reviveAvailable"] = false;
                }
            }
            objects.push_back(object);
        }
        level["objects"] = objects;
        return level;
    }
    // A file that cannot be opened reads as empty input, on which parse throws, so a moved scene
    // fails the test in SetUp instead of giving an empty level.
    static nlohmann::json Read(const fs::path& path) {
        std::ifstream in(path);
        return nlohmann::json::parse(in);
    }
    // The directory must exist already, as an ofstream does not create one. The stream is a
    // temporary, so the file is closed by the end of the statement.
    void Write(const std::string& path, const nlohmann::json& value) {
        std::ofstream(root_ / path) << value.dump(1);
    }

    fs::path root_;
};

class BootToVictoryTest : public ::testing::Test {
protected:
    HeadlessRunOptions Options(std::uint32_t seed) {
        HeadlessRunOptions options;
        options.contentDir = (files.path() / "content").string();
        options.saveDir = (files.path() / "saves").string();
        options.seed = seed;
        options.autopilot = true;
        options.version = "test";
        return options;
    }
    // The lines of the run's report that name a screen, in order.
    std::string Screens() const {
        std::istringstream in(output.str());
        std::string line, screens;
        while (std::getline(in, line)) {
            auto at = line.find("screen: ");
            // "screen: " is 8 characters long, so the name starts at at + 8. Two lines ending in
            // "screen: A" and "screen: B" give "A B ", which lets a test search for screens that
            // directly follow each other.
            if (at != std::string::npos) screens += line.substr(at + 8) + " ";
        }
        return screens;
    }
    void SetUp() override {
        fs::create_directories(files.path() / "content");
        // The constructor does all the work; the object may go at the end of SetUp, since the
        // files stay in the temporary directory.
        ShortContent content(files.path() / "content");
    }

    TempDirectory files;
    std::ostringstream output;
};

TEST_F(BootToVictoryTest, TheAutopilotPlaysFromTheBootThroughTheMenusAndBothActsToTheVictoryScreen) {
    EXPECT_EQ(RunHeadless(Options(5), output), 0) << output.str();
    const std::string screens = Screens();
    // Each path is searched for on its own: the names within one must be adjacent, but the order
    // of the three paths is not checked.
    for (const char* path : {"MainMenuScreen SelectModeScreen SelectActScreen MainMenuScreen",
                             "ActCompletedScreen", "VictoryMenu"}) {
        EXPECT_NE(screens.find(path), std::string::npos) << "no '" << path << "' in " << screens;
    }
    for (const char* line : {"level completed: ShortLevel1 (build index 3)", "level completed: ShortLevel2 (build index 4)",
                             "levels failed: 0\n", "errors: 0\n"}) {
        EXPECT_NE(output.str().find(line), std::string::npos) << "no '" << line << "' in\n" << output.str();
    }
}

// The doubled GameOverMenu is the proof of a single continue: the first loss is continued, the
// second leads to the main menu, which makes two failed levels.
TEST_F(BootToVictoryTest, APassiveRunFailsTakesContinueOnceAndThenGivesUpToTheMainMenu) {
    HeadlessRunOptions options = Options(2);
    options.passive = true;
    EXPECT_EQ(RunHeadless(options, output), PlaySession::kActNotCompleted) << output.str();
    const std::string screens = Screens();
    EXPECT_NE(screens.find("GameOverMenu GameOverMenu MainMenuScreen"), std::string::npos) << screens;
    // The line break ends the number: without it, a count of 20 would also match.
    EXPECT_NE(output.str().find("levels failed: 2\n"), std::string::npos) << output.str();
    EXPECT_NE(output.str().find("errors: 0\n"), std::string::npos) << output.str();
}

}  // namespace
}  // namespace gloam::testing
