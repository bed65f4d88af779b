#pragma once

#include <string>
#include <string_view>

namespace engine {

// A linked OpenGL shader program; needs a current context. Throws std::runtime_error with the driver's log
// when a stage does not compile or the program does not link.
class GlProgram {
public:
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const;
    int Uniform(const char* name) const;

private:
    unsigned id_ = 0;
};

}  // namespace engine
