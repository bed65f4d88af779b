/*
 * Subscribes to the event bus's tap on construction and turns what it hears into text. Line
 * reduces the origin and target to object names, and Extra finds a text form for the boxed value
 * by trying one type after another. The listener captures `this` and writes to a stream held by
 * reference, so the stream must outlive the log, and the destructor unsubscribes before it
 * flushes.
 */
#include "EventLog.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>
#include <ostream>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/combat/AttackType.h"
#include "game/combat/Damage.h"
#include "game/foundation/EventBusTap.h"
#include "game/hero/UserAttack.h"

namespace gloam {
namespace {

std::string NameOf(const engine::Ref<engine::GameObject>& object) {
    const engine::GameObject* live = object.Get();
    return live != nullptr ? live->name : "-";
}

// The unqualified name of a type without namespaces, the same in every run.
std::string TypeName(const std::type_index& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter. On failure the
    // status is non-zero and the raw name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // For "gloam::Damage" the last "::" is at 5, so the text from 7 on, "Damage", is kept.
    std::size_t last = name.rfind("::");
    return last == std::string::npos ? name : name.substr(last + 2);
}

std::string Extra(const BoxedValue& value) {
    if (!value.HasValue()) return "-";
    if (const int* i = value.As<int>()) return std::to_string(*i);
    if (const float* f = value.As<float>()) return fmt::format("{}", *f);
    if (const double* d = value.As<double>()) return fmt::format("{}", *d);
    if (const bool* b = value.As<bool>()) return *b ? "true" : "false";
    if (const std::string* s = value.As<std::string>()) return *s;
    if (const auto* object = value.As<engine::Ref<engine::GameObject>>()) return NameOf(*object);
    if (const auto* attack = value.As<engine::Ref<UserAttack>>()) {
        const UserAttack* live = attack->Get();
        return live != nullptr ? "attack " + live->gameObject().name : "attack -";
    }
    if (const AttackType* type = value.As<AttackType>()) {
        // A value that no described member equals leaves the loop without a name and goes on to
        // the checks below.
        for (const auto& [name, member] : engine::EnumDescriptionOf<AttackType>().members) {
            if (member == *type) return std::string(name);
        }
    }
    if (auto damage = value.Shared<Damage>()) return fmt::format("damage {}", damage->CalculatedAmount());
    // Whatever matched nothing above is written as its type, not its address, which would differ
    // between runs.
    return TypeName(value.type());
}

}  // namespace

EventLog::EventLog(std::ostream& out) : out_(out) {
    listener_ = engine::Application::Current().GetService<EventBusTap>().onRaise.Add(
        [this](std::string_view name, const EventParam& param) {
            out_ << Line(engine::Time::frameCount(), name, param) << '\n';
        });
}

EventLog::~EventLog() {
    // Current() may be null once the tap is gone; then there is no subscription left to remove.
    if (EventBusTap* tap = EventBusTap::Current()) tap->onRaise.Remove(listener_);
    out_.flush();
}

std::string EventLog::Line(int frame, std::string_view name, const EventParam& param) {
    return fmt::format("{}\t{}\t{}\t{}\t{}", frame, name, NameOf(param.EventOrigin()), NameOf(param.EventTarget()),
                       Extra(param.AdditionalParam()));
}

}  // namespace gloam
