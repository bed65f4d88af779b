#pragma once

#include <string>
#include <typeinfo>

namespace gloam {

// A class's own name, without its namespaces ("CoroutineRunner").
std::string ShortTypeName(const std::type_info& type);

}  // namespace gloam
