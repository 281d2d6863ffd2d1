#include "platform/desktop/GlChecks.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform::desktop::gl {
namespace {

/// A lost context may answer with an error for ever; this many are enough to tell.
constexpr int MOST_ERRORS = 8;

std::string nameOf(GLenum code) {
    switch (code) {
    case GL_INVALID_ENUM:
        return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE:
        return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION:
        return "GL_INVALID_OPERATION";
    case GL_INVALID_FRAMEBUFFER_OPERATION:
        return "GL_INVALID_FRAMEBUFFER_OPERATION";
    case GL_OUT_OF_MEMORY:
        return "GL_OUT_OF_MEMORY";
    case GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT:
        return "GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT";
    case GL_FRAMEBUFFER_INCOMPLETE_DIMENSIONS:
        return "GL_FRAMEBUFFER_INCOMPLETE_DIMENSIONS";
    case GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT:
        return "GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT";
    case GL_FRAMEBUFFER_UNSUPPORTED:
        return "GL_FRAMEBUFFER_UNSUPPORTED";
    default:
        return fmt::format("0x{:04X}", code);
    }
}

std::string shaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(std::max(length, 1));
    glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
    return text.data();
}

std::string programLog(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(std::max(length, 1));
    glGetProgramInfoLog(program, static_cast<GLsizei>(text.size()), nullptr, text.data());
    return text.data();
}

std::string reasons(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text.empty() ? "it gives no reason" : text;
}

void attach(GLuint program, std::string_view what, Stage stage) {
    const GLuint shader = glCreateShader(stage.kind);
    glShaderSource(shader, 1, &stage.source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        const std::string log = shaderLog(shader);
        glDeleteShader(shader);
        glDeleteProgram(program);
        throw std::runtime_error(fmt::format("the graphics driver cannot compile the {} shader for {}: {}",
                                             stage.kind == GL_VERTEX_SHADER ? "vertex" : "fragment", what,
                                             reasons(log)));
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

} // namespace

GLuint linkProgram(std::string_view what, std::initializer_list<Stage> stages,
                   std::initializer_list<const char*> attributes) {
    const GLuint program = glCreateProgram();
    for (const Stage& stage : stages)
        attach(program, what, stage);
    GLuint location = 0;
    for (const char* attribute : attributes)
        glBindAttribLocation(program, location++, attribute);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        const std::string log = programLog(program);
        glDeleteProgram(program);
        throw std::runtime_error(
            fmt::format("the graphics driver cannot link the shaders for {}: {}", what, reasons(log)));
    }
    return program;
}

void checkFramebuffer(std::string_view what) {
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(
            fmt::format("the framebuffer for {} is incomplete: {}", what, nameOf(status)));
}

void checkErrors(std::string_view during) {
    std::string errors;
    for (int count = 0; count < MOST_ERRORS; ++count) {
        const GLenum error = glGetError();
        if (error == GL_NO_ERROR)
            break;
        errors += (errors.empty() ? "" : ", ") + nameOf(error);
    }
    if (!errors.empty())
        throw std::runtime_error(fmt::format("OpenGL ES reports {} while {}", errors, during));
}

} // namespace platform::desktop::gl
