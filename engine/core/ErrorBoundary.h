#pragma once

#include <exception>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

void ReportException(const Object* who, std::string_view what, std::string_view message);

// Runs one engine callback; an exception ends that callback only, is logged as an error naming the object,
// and the frame goes on with the next object.
template <class F>
void RunGuarded(const Object* who, std::string_view what, F&& callback) {
    try {
        callback();
    } catch (const std::exception& e) {
        ReportException(who, what, e.what());
    } catch (...) {
        ReportException(who, what, "unknown exception");
    }
}

}  // namespace engine
