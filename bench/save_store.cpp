#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/save/SaveStore.h"

namespace {

using engine::SaveStore;

// A save directory of its own, removed when the benchmark ends.
class BenchDirectory {
public:
    BenchDirectory()
        : path_(std::filesystem::temp_directory_path() / ("gloam-bench-save-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~BenchDirectory() { std::filesystem::remove_all(path_); }
    BenchDirectory(const BenchDirectory&) = delete;
    BenchDirectory& operator=(const BenchDirectory&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::vector<std::string> Keys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back("key" + std::to_string(i));
    return keys;
}

// A checkpoint save: a batch of 100 keys committed to disk (temporary file, fsync, rename).
void BM_SaveCommit100Keys(benchmark::State& state) {
    BenchDirectory dir;
    SaveStore store(dir.path());
    auto keys = Keys(100);
    int round = 0;
    for (auto _ : state) {
        auto batch = store.Batch("Bench.stow");
        for (const auto& key : keys) batch.Save(key, round * 0.5f);
        batch.Commit();
        ++round;
    }
}
BENCHMARK(BM_SaveCommit100Keys)->Unit(benchmark::kMicrosecond);

// Settings and flags are read during scenes: one key of a file already in memory.
void BM_LoadKeyFromCachedFile(benchmark::State& state) {
    BenchDirectory dir;
    SaveStore store(dir.path());
    auto batch = store.Batch("Bench.stow");
    auto keys = Keys(100);
    for (const auto& key : keys) batch.Save(key, 7);
    batch.Commit();
    for (auto _ : state) benchmark::DoNotOptimize(store.Load("key57", 0, "Bench.stow"));
}
BENCHMARK(BM_LoadKeyFromCachedFile);

}  // namespace
