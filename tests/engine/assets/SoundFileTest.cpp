/*
 * Checks that sound files load by path into shared clips with the right format and samples, and
 * that damaged ones are reported. WAV files are put together byte by byte, so each expected sample
 * can be worked out by hand, while the OGG file is copied from the game's content and checked only
 * roughly. The last test follows a clip from a prefab into its copy and then has the validator
 * list the bad sounds along with the prefabs that use them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/assets/ContentValidator.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "tests/engine/assets/ContentTest.h"

namespace assets_test {
namespace {

using engine::AudioClip;
using engine::Resources;

// Writes the lowest byte first, as WAV wants it: 44100 is 0xAC44 and becomes 44 AC 00 00 with a
// size of 4.
void Append(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
}

// A 16-bit PCM WAV file of interleaved samples.
std::string Wav(const std::vector<std::int16_t>& samples, int channels, std::uint32_t rate) {
    const auto data = static_cast<std::uint32_t>(samples.size() * 2);
    std::string bytes = "RIFF";
    // The RIFF size counts what follows it: 4 bytes for "WAVE", 24 for the format chunk and 8 for
    // the data header, then the samples. Six samples take 12 bytes, which gives 48.
    Append(bytes, 36 + data, 4);
    bytes += "WAVEfmt ";
    Append(bytes, 16, 4);
    Append(bytes, 1, 2);  // PCM
    Append(bytes, static_cast<std::uint32_t>(channels), 2);
    Append(bytes, rate, 4);
    // Bytes per second, then bytes per frame: stereo at 44100 gives 176400 and 4. Both have to
    // agree with the 16 bits per sample written after them.
    Append(bytes, rate * static_cast<std::uint32_t>(channels) * 2, 4);
    Append(bytes, static_cast<std::uint32_t>(channels) * 2, 2);
    Append(bytes, 16, 2);
    bytes += "data";
    Append(bytes, data, 4);
    // The cast keeps the bit pattern of negative samples: -8192 becomes 0xE000 and is written as
    // 00 E0.
    for (std::int16_t sample : samples) Append(bytes, static_cast<std::uint16_t>(sample), 2);
    return bytes;
}

// Reads in binary mode so that no byte is translated. A file that cannot be opened gives an empty
// string, which shows up later as a clip that fails to load.
std::string ShippedFile(const char* relative) {
    std::ifstream in(std::filesystem::path(GLOAM_SOURCE_DIR "/content") / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SoundFileTest : public ContentTest {
protected:
    void SetUp() override {
        // Six interleaved samples in two channels make three frames.
        Write("resources/sounds/beep.wav", Wav({16384, -8192, -32768, 32767, 0, 4096}, 2, 44100));
        Write("resources/sounds/impact.ogg", ShippedFile("resources/sounds/impact.ogg"));
        Write("resources/sounds/broken.wav", "RIFF, but nothing a decoder can use");
        // The header is well formed but no samples follow, a different fault from that of the
        // broken file.
        Write("resources/sounds/empty.wav", Wav({}, 1, 48000));
    }
};

TEST_F(SoundFileTest, WavAndOggFilesLoadByPathOnceWithTheirSamples) {
    auto beep = Resources::Load<AudioClip>("sounds/beep");
    ASSERT_NE(beep, nullptr);
    EXPECT_EQ(beep->name, "beep");
    EXPECT_EQ(beep->path, "resources/sounds/beep");
    EXPECT_EQ(beep->frequency, 44100);
    EXPECT_EQ(beep->channels, 2);
    EXPECT_EQ(beep->frames(), 3u);
    EXPECT_FLOAT_EQ(beep->length, 3.0f / 44100);
    // Each sample is divided by 32768, so -32768 gives exactly -1 while 32767 stays just below 1.
    // The tolerance in the loop is wide enough for a decoder that divides by 32767.
    const std::vector<float> expected = {0.5f, -0.25f, -1.0f, 32767 / 32768.0f, 0.0f, 0.125f};
    ASSERT_EQ(beep->samples.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(beep->samples[i], expected[i], 1e-4f) << i;
    EXPECT_EQ(Resources::Load<AudioClip>("sounds/beep"), beep) << "decoded once and shared";

    auto impact = Resources::Load<AudioClip>("sounds/impact");
    ASSERT_NE(impact, nullptr);
    EXPECT_EQ(impact->frequency, 48000);
    EXPECT_EQ(impact->channels, 1);
    EXPECT_NEAR(impact->length, 0.3f, 0.01f);
    EXPECT_TRUE(std::all_of(impact->samples.begin(), impact->samples.end(), [](float s) { return s >= -1 && s <= 1; }));
    // A peak above 0.1 shows that real sound was decoded and not just silence of the right length.
    EXPECT_GT(*std::max_element(impact->samples.begin(), impact->samples.end()), 0.1f);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(SoundFileTest, AMissingSoundIsNoneAndADamagedOneIsAnErrorNamingItsFile) {
    EXPECT_EQ(Resources::Load<AudioClip>("sounds/nothing"), nullptr);
    EXPECT_TRUE(log.entries().empty()) << "a missing resource is not an error";
    EXPECT_EQ(Resources::Load<AudioClip>("sounds/broken"), nullptr);
    EXPECT_EQ(Resources::Load<AudioClip>("sounds/empty"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "sounds/broken.wav' cannot be read")) << log.entries().size();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "sounds/empty.wav' cannot be read: it holds no sound"));
    // Emptied so that the next error can only come from the second attempt; a failed load must not
    // turn silent when it is repeated.
    log.Clear();
    EXPECT_EQ(Resources::Load<AudioClip>("sounds/broken"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "sound 'resources/sounds/broken' cannot be loaded")) << "still broken";
}

// Sources in prefabs name their clips by path; a bad one is reported with the file, object and field, and
// the source stays silent.
TEST_F(SoundFileTest, PrefabsNameTheirClipsAndValidationReportsBadOnes) {
    Write("prefabs/Speaker.json", R"({"components": [{"class": "AudioSource", "clip": "resources/sounds/beep", "loop": true}]})");
    Write("prefabs/Lost.json", R"({"components": [{"class": "AudioSource", "clip": "resources/sounds/nothing"}]})");
    Write("prefabs/Cracked.json", R"({"components": [{"class": "AudioSource", "clip": "resources/sounds/broken"}]})");

    // The file exists, so only the step out of the resources folder makes this load give none.
    auto* speaker = Resources::Load<engine::AudioSource>("../prefabs/Speaker").Get();
    EXPECT_EQ(speaker, nullptr) << "prefabs are not resources";
    engine::GameObject& prefab = assets().LoadPrefab("prefabs/Speaker");
    engine::GameObject& copy = engine::Instantiate(prefab);
    auto* source = copy.GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->clip(), nullptr);
    EXPECT_EQ(source->clip()->name, "beep");
    // The same pointer: instantiating the prefab shares the clip and does not duplicate its
    // samples.
    EXPECT_EQ(source->clip(), Resources::Load<AudioClip>("sounds/beep"));
    EXPECT_TRUE(source->loop);

    engine::DataReport report = engine::ContentValidator::Validate(app());
    EXPECT_TRUE(report.Contains("prefabs/Lost.json: object 'Lost' (AudioSource): field 'clip': no sound "
                                "'resources/sounds/nothing'"))
        << report.ToString();
    // The broken sound is reported under its own file and, in the next check, under the prefab
    // that names it.
    EXPECT_TRUE(report.Contains("resources/sounds/broken.wav: sound file 'resources/sounds/broken.wav' cannot be read"))
        << report.ToString();
    EXPECT_TRUE(report.Contains("prefabs/Cracked.json")) << report.ToString();
    EXPECT_EQ(assets().LoadPrefab("prefabs/Lost").GetComponent<engine::AudioSource>()->clip(), nullptr);
    log.Clear();
}

}  // namespace
}  // namespace assets_test
