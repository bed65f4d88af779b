/*
 * Checks what PublisherSdk hands to its analytics sink and how it behaves without one. LoggedSdk
 * installs a sink that writes JSON lines into a string stream, and the first test makes two calls
 * and parses the lines back. The second test leaves the default sink in place and watches the log
 * instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/sdk/PublisherSdk.h"

namespace {

// The sink keeps its stream; the test reads what it was given through a raw view of it.
struct LoggedSdk {
    engine::Application app;
    std::ostringstream* lines = nullptr;
    // Must stay below app, since the reference is taken from it during initialisation. The service
    // belongs to the application.
    engine::PublisherSdk& sdk = app.GetService<engine::PublisherSdk>();

    LoggedSdk() {
        auto stream = std::make_unique<std::ostringstream>();
        // Taken before the move, which leaves the local pointer empty. The view stays valid while
        // the SDK keeps this sink.
        lines = stream.get();
        sdk.SetSink(std::make_unique<engine::JsonLinesAnalyticsSink>(std::move(stream)));
    }
};

TEST(PublisherSdkTest, EachCallIsOneJsonLineWithWhatTheGamePassed) {
    LoggedSdk logged;
    logged.sdk.MissionStarted(7, {{"SceneName", "Level7"}});
    logged.sdk.LogEvent(engine::PublisherSdk::kTargetFirebase, "CheckpointReached", {{"A", 1}, {"B", "two"}}, false, false);
    std::istringstream in(logged.lines->str());
    std::string first, second, extra;
    ASSERT_TRUE(std::getline(in, first));
    ASSERT_TRUE(std::getline(in, second));
    // A failed third read shows that two calls made exactly two lines.
    EXPECT_FALSE(std::getline(in, extra));
    auto mission = nlohmann::json::parse(first);
    EXPECT_EQ(mission["call"], "MissionStarted");
    EXPECT_EQ(mission["missionID"], 7);
    EXPECT_EQ(mission["parameters"], (nlohmann::json{{"SceneName", "Level7"}}));
    auto event = nlohmann::json::parse(second);
    // The target constant is written as its number.
    EXPECT_EQ(event["targets"], 4);
    EXPECT_EQ(event["eventName"], "CheckpointReached");
    // Looks at the raw text, because a parsed object may sort its keys and would hide a changed
    // order.
    EXPECT_EQ(second.find("\"A\":1,\"B\":\"two\""), second.find("\"A\"")) << "parameters keep their order";
}

TEST(PublisherSdkTest, SetupRunsOnceAndTheDefaultSinkDropsEverything) {
    engine::Application app;
    engine::LogCapture capture;
    auto& sdk = app.GetService<engine::PublisherSdk>();
    // Reporting before Setup and without a sink of one's own is allowed, and the log comparison
    // below shows that it does not warn.
    sdk.MissionFailed({{"SceneName", "X"}});
    sdk.Setup();
    // Only the repeated call warns. The whole list of warnings is compared, so a first Setup that
    // warned would fail too.
    sdk.Setup();
    EXPECT_TRUE(sdk.isSetUp());
    EXPECT_EQ(capture.Messages(engine::LogLevel::Warning),
              (std::vector<std::string>{"KVPCore::Setup:: was called already in this lifecycle."}));
}

}  // namespace
