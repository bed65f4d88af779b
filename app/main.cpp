#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "HeadlessRun.h"

namespace {

// The user's data directory for the game, following the XDG convention.
std::string DefaultSaveDir() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        return (std::filesystem::path(data) / "gloamreach").string();
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return (std::filesystem::path(home) / ".local" / "share" / "gloamreach").string();
    }
    return (std::filesystem::current_path() / "saves").string();
}

// The content/ shipped beside the executable (the build links it there).
std::string DefaultContentDir() {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return ((error ? std::filesystem::current_path() : executable.parent_path()) / "content").string();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Gloamreach: a single-player 3D action game (headless build)"};
    gloam::HeadlessRunOptions options;
    options.version = GLOAM_VERSION;
    options.saveDir = DefaultSaveDir();
    options.contentDir = DefaultContentDir();
    bool validate = false;
    cli.set_version_flag("--version", std::string("gloamreach ") + GLOAM_VERSION);
    cli.add_option("--frames", options.frames, "Number of frames to run")->check(CLI::NonNegativeNumber);
    cli.add_option("--seconds", options.seconds, "Game seconds to run (overrides --frames)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--seed", options.seed, "Seed of the random sources");
    cli.add_option("--save-dir", options.saveDir, "Directory of the save files");
    cli.add_option("--input", options.inputScript, "Script of timed device input")->check(CLI::ExistingFile);
    cli.add_option("--content", options.contentDir, "Directory of the game's content (scenes, prefabs, assets)");
    cli.add_flag("--validate", validate, "Load every scene, prefab and asset, report every problem, and exit");
    cli.add_flag("--keep-going", options.keepGoing, "Exit with 0 even when errors were logged");
    CLI11_PARSE(cli, argc, argv);
    return validate ? gloam::RunValidation(options, std::cout) : gloam::RunHeadless(options, std::cout);
}
