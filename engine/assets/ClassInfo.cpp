/*
 * Looks up fields and bases by linear scan, where the first match wins, and turns compiler type
 * names into readable ones.
 */
#include "engine/assets/ClassInfo.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

const FieldInfo* ClassInfo::FindField(std::string_view fieldName) const {
    for (const FieldInfo& field : fields) {
        if (field.name == fieldName) return &field;
    }
    return nullptr;
}

bool ClassInfo::HasBase(std::type_index base) const {
    for (const auto& entry : bases) {
        if (entry.first == base) return true;
    }
    return false;
}

void* ClassInfo::Upcast(void* object, std::type_index base) const {
    for (const auto& [type, cast] : bases) {
        // The stored conversion starts from this class, so object must point to exactly this
        // class, not to one of its bases.
        if (type == base) return cast(object);
    }
    return nullptr;
}

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 ? demangled.get() : type.name();
}

}  // namespace engine
