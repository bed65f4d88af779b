/*
 * Demangles a type's name and keeps what follows the last "::", or the raw name if demangling
 * fails.
 */
#include "game/foundation/ShortTypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace gloam {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 ? demangled.get() : type.name();
    // "gloam::CoroutineRunner" matches at 5, so the result starts at 7.
    std::size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace gloam
