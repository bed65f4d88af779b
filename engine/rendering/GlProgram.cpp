/*
 * Compiles a vertex and a fragment shader from text, links them and owns the resulting program.
 * The constructor either leaves a linked program in id_ or deletes what it made and throws, so Use
 * and Uniform can count on id_. The destructor frees the program and so needs the context too.
 */
#include "engine/rendering/GlProgram.h"

#include <epoxy/gl.h>

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

GLuint Compile(GLenum stage, std::string_view source) {
    GLuint shader = glCreateShader(stage);
    // A string_view need not end in a zero, so its length is passed along with the pointer.
    const char* text = source.data();
    GLint length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint size = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &size);
    // The extra zeroed char keeps the log a valid string even when the reported length is 0.
    std::vector<char> log(static_cast<std::size_t>(size) + 1);
    glGetShaderInfoLog(shader, size, nullptr, log.data());
    glDeleteShader(shader);
    throw std::runtime_error(std::string("shader does not compile: ") + log.data());
}

}  // namespace

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // No destructor runs for a constructor that throws, so the vertex shader has to be freed
        // here.
        glDeleteShader(vertex);
        throw;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vertex);
    glAttachShader(id_, fragment);
    glLinkProgram(id_);
    // Attached shaders are only marked for deletion here; they go when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return;
    GLint size = 0;
    glGetProgramiv(id_, GL_INFO_LOG_LENGTH, &size);
    std::vector<char> log(static_cast<std::size_t>(size) + 1);
    glGetProgramInfoLog(id_, size, nullptr, log.data());
    glDeleteProgram(id_);
    throw std::runtime_error(std::string("shader program does not link: ") + log.data());
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

void GlProgram::Use() const { glUseProgram(id_); }

// Gives -1 when the linked program has no active uniform of that name.
int GlProgram::Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

}  // namespace engine
