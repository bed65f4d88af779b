#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"

namespace engine {

// Where the publisher layer's calls end up. Nothing here leaves the machine.
class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;
    virtual void Write(const nlohmann::ordered_json& call) = 0;
};

// Drops every call: the default.
class NullAnalyticsSink final : public IAnalyticsSink {
public:
    void Write(const nlohmann::ordered_json&) override {}
};

// One JSON object a line, flushed at each call, so a killed run keeps what it reported.
class JsonLinesAnalyticsSink final : public IAnalyticsSink {
public:
    explicit JsonLinesAnalyticsSink(std::unique_ptr<std::ostream> out) : out_(std::move(out)) {}
    void Write(const nlohmann::ordered_json& call) override;

private:
    std::unique_ptr<std::ostream> out_;
};

// The stand-in for the publisher's SDK: the game's start-up and progress calls, each written to the sink as a
// record of its name and arguments. No call blocks, fails or answers; before Setup the calls still go through,
// as the real layer queues them.
class PublisherSdk final : public Service {
public:
    using Parameters = nlohmann::ordered_json;

    static constexpr std::int64_t kTargetFlurry = 0;
    static constexpr std::int64_t kTargetDeltaDna = 2;
    static constexpr std::int64_t kTargetFirebase = 4;

    explicit PublisherSdk(Application&);

    void SetSink(std::unique_ptr<IAnalyticsSink> sink);
    bool isSetUp() const { return setUp_; }

    // Once per run of the game; a second call only warns.
    void Setup();
    void MissionStarted(int missionId, Parameters parameters);
    void MissionComplete(Parameters parameters);
    void MissionFailed(Parameters parameters);
    void LogEvent(std::int64_t targets, const std::string& eventName, Parameters parameters, bool timed,
                  bool kvpInternal);

private:
    void Send(nlohmann::ordered_json call);

    std::unique_ptr<IAnalyticsSink> sink_;
    bool setUp_ = false;
};

}  // namespace engine
