/*
 * Forwards warnings and errors to the engine log unchanged, without prefix or filter.
 */
#include "game/foundation/GRLogger.h"

#include "engine/core/Log.h"

namespace gloam {

void GRLogger::Warning(std::string_view message) { engine::Log::Warning(message); }

void GRLogger::Error(std::string_view message) { engine::Log::Error(message); }

}  // namespace gloam
