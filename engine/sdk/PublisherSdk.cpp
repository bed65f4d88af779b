/*
 * Turns each publisher call into an ordered JSON record of its name and arguments, adds the
 * current frame and hands it to the one sink the service owns. The public calls differ in the
 * record they build; Send is where they meet and is the single place that writes. Setup alone
 * keeps state, a flag that lets its record out once.
 */
#include "engine/sdk/PublisherSdk.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void JsonLinesAnalyticsSink::Write(const nlohmann::ordered_json& call) {
    *out_ << call.dump() << '\n';
    out_->flush();
}

PublisherSdk::PublisherSdk(Application&) : sink_(std::make_unique<NullAnalyticsSink>()) {}

void PublisherSdk::SetSink(std::unique_ptr<IAnalyticsSink> sink) {
    // Null falls back to the dropping sink, so `sink_` stays non-null and Send needs no check.
    sink_ = sink != nullptr ? std::move(sink) : std::make_unique<NullAnalyticsSink>();
}

void PublisherSdk::Setup() {
    if (setUp_) {
        Log::Warning("KVPCore::Setup:: was called already in this lifecycle.");
        return;
    }
    Log::Debug("KVPCore::Setup");
    setUp_ = true;
    Send({{"call", "Setup"}});
}

void PublisherSdk::MissionStarted(int missionId, Parameters parameters) {
    Send({{"call", "MissionStarted"}, {"missionID", missionId}, {"parameters", std::move(parameters)}});
}

void PublisherSdk::MissionComplete(Parameters parameters) {
    Send({{"call", "MissionComplete"}, {"parameters", std::move(parameters)}});
}

void PublisherSdk::MissionFailed(Parameters parameters) {
    Send({{"call", "MissionFailed"}, {"parameters", std::move(parameters)}});
}

void PublisherSdk::LogEvent(std::int64_t targets, const std::string& eventName, Parameters parameters, bool timed,
                            bool kvpInternal) {
    Log::Debug("KVPAnalytics::LogEvent:eventName=" + eventName);
    Send({{"call", "LogEvent"},
          {"targets", targets},
          {"eventName", eventName},
          {"parameters", std::move(parameters)},
          {"timed", timed},
          {"kvpInternal", kvpInternal}});
}

void PublisherSdk::Send(nlohmann::ordered_json call) {
    // Added last, so it closes the record, as in {"call":"Setup","frame":12}.
    call["frame"] = Time::frameCount();
    sink_->Write(call);
}

}  // namespace engine
