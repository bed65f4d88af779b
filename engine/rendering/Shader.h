#pragma once

#include <string>
#include <string_view>

namespace engine {

// Material property names interned to small integer ids, so hot paths compare ints, not strings.
class Shader {
public:
    static int PropertyToID(std::string_view name);
    static const std::string& PropertyName(int id);  // "" for an unknown id
};

}  // namespace engine
