/*
 * Logs a caught exception as one error line, with engine as the subject when no object is given.
 */
#include "engine/core/ErrorBoundary.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {

void ReportException(const Object* who, std::string_view what, std::string_view message) {
    std::string subject = who ? who->DebugName() : std::string("engine");
    Log::Error(fmt::format("{} of {} failed: {}", what, subject, message));
}

}  // namespace engine
