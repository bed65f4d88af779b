// A scene index of arbitrary bytes beside a few scene files: every entry is taken or reported with its
// position, never crashing.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/DataReport.h"
#include "engine/assets/SceneLoader.h"

namespace {

const std::filesystem::path& Content() {
    static const std::filesystem::path root = [] {
        auto path = std::filesystem::temp_directory_path() / ("gloam-fuzz-index-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path / "scenes/levels");
        for (const char* scene : {"scenes/Boot.json", "scenes/levels/One.json", "scenes/levels/Two.json"}) {
            std::ofstream(path / scene) << R"({"objects": []})";
        }
        return path;
    }();
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& root = Content();
    std::ofstream(root / "scenes/index.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::DataReport report;
    engine::SceneLoader::ReadIndex(root, report);
    return 0;
}
