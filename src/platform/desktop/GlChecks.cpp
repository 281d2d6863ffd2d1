/*
 * Builds shader programs and turns OpenGL ES failures into exceptions with readable texts.
 * `linkProgram` compiles and attaches each stage, fixes the attribute locations and links; when a
 * stage or the link fails, the program is deleted before the throw. The other two checks ask for
 * the state of the bound framebuffer and for the pending errors. All of it needs a current
 * context.
 */
#include "platform/desktop/GlChecks.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace platform::desktop::gl {
namespace {

/// A broken driver may answer with an error for ever; this many are enough to tell.
constexpr int MOST_ERRORS = 8;

/// Not a fault: the main loop starts afresh in a new context.
constexpr GLenum CONTEXT_LOST = 0x0507;

constexpr std::pair<GLenum, const char*> NAMES[] = {
    {GL_INVALID_ENUM, "GL_INVALID_ENUM"},
    {GL_INVALID_VALUE, "GL_INVALID_VALUE"},
    {GL_INVALID_OPERATION, "GL_INVALID_OPERATION"},
    {GL_INVALID_FRAMEBUFFER_OPERATION, "GL_INVALID_FRAMEBUFFER_OPERATION"},
    {GL_OUT_OF_MEMORY, "GL_OUT_OF_MEMORY"},
    {GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT, "GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT"},
    {GL_FRAMEBUFFER_INCOMPLETE_DIMENSIONS, "GL_FRAMEBUFFER_INCOMPLETE_DIMENSIONS"},
    {GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT, "GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT"},
    {GL_FRAMEBUFFER_UNSUPPORTED, "GL_FRAMEBUFFER_UNSUPPORTED"},
};

// Serves both error codes and framebuffer states, whose values do not overlap. An unknown code is
// given in hexadecimal: 1288 becomes "0x0508".
std::string nameOf(GLenum code) {
    for (const auto& [known, name] : NAMES) {
        if (known == code)
            return name;
    }
    return fmt::format("0x{:04X}", code);
}

/// Nothing if a shader compiled or a program linked, or else what the driver wrote about it.
std::optional<std::string> failure(GLuint object, GLenum status, void (*getValue)(GLuint, GLenum, GLint*),
                                   void (*getLog)(GLuint, GLsizei, GLsizei*, GLchar*)) {
    // Stays GL_FALSE if the query itself fails, which then counts as a failure.
    GLint success = GL_FALSE;
    getValue(object, status, &success);
    if (success == GL_TRUE)
        return std::nullopt;
    GLint length = 0;
    getValue(object, GL_INFO_LOG_LENGTH, &length);
    // The length includes the closing zero, and is 0 when there is no log. One zeroed character at
    // least makes `text` a valid string in that case too.
    std::vector<char> text(std::max(length, 1));
    getLog(object, static_cast<GLsizei>(text.size()), nullptr, text.data());
    std::string log = text.data();
    while (!log.empty() && (log.back() == '\n' || log.back() == ' '))
        log.pop_back();
    return log.empty() ? "it gives no reason" : log;
}

void attach(GLuint program, std::string_view what, Stage stage) {
    const GLuint shader = glCreateShader(stage.kind);
    // Without an array of lengths, the source has to end in a zero.
    glShaderSource(shader, 1, &stage.source, nullptr);
    glCompileShader(shader);
    if (const auto log = failure(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog)) {
        glDeleteShader(shader);
        // This also releases a stage that was attached to the program before.
        glDeleteProgram(program);
        throw std::runtime_error(fmt::format("the graphics driver cannot compile the {} shader for {}: {}",
                                             stage.kind == GL_VERTEX_SHADER ? "vertex" : "fragment", what,
                                             *log));
    }
    glAttachShader(program, shader);
    // The shader is only marked here; GL frees it once the program it is attached to is deleted.
    glDeleteShader(shader);
}

} // namespace

GLuint linkProgram(std::string_view what, std::initializer_list<Stage> stages,
                   std::initializer_list<const char*> attributes) {
    const GLuint program = glCreateProgram();
    for (const Stage& stage : stages)
        attach(program, what, stage);
    // Locations count up from 0 in the order of the list. They take effect at the next link, so
    // they have to be bound before `glLinkProgram`.
    GLuint location = 0;
    for (const char* attribute : attributes)
        glBindAttribLocation(program, location++, attribute);
    glLinkProgram(program);

    if (const auto log = failure(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog)) {
        glDeleteProgram(program);
        throw std::runtime_error(
            fmt::format("the graphics driver cannot link the shaders for {}: {}", what, *log));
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
    // Each call returns one error and clears it, so asking goes on until none is left. An error
    // may date from an earlier call than those that `during` names.
    for (int count = 0; count < MOST_ERRORS; ++count) {
        const GLenum error = glGetError();
        if (error == GL_NO_ERROR)
            break;
        // Left out of the text, so a lost context alone throws nothing.
        if (error == CONTEXT_LOST)
            continue;
        errors += (errors.empty() ? "" : ", ") + nameOf(error);
    }
    if (!errors.empty())
        throw std::runtime_error(fmt::format("OpenGL ES reports {} while {}", errors, during));
}

} // namespace platform::desktop::gl
