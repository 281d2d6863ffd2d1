#pragma once

#include <GLES2/gl2.h>

#include <initializer_list>
#include <string_view>

/// What the driver is asked of, with the answers turned into exceptions that say what failed and why.
namespace platform::desktop::gl {

struct Stage {
    GLenum kind; ///< GL_VERTEX_SHADER or GL_FRAGMENT_SHADER
    const char* source;
};

/// Compiles the shaders and links them with the attributes in the order given. Throws std::runtime_error with
/// the driver's reasons and the program's purpose, `what`, when it fails.
GLuint linkProgram(std::string_view what, std::initializer_list<Stage> stages,
                   std::initializer_list<const char*> attributes);

/// Throws std::runtime_error unless the bound framebuffer can be drawn into.
void checkFramebuffer(std::string_view what);

/// Throws std::runtime_error with every error that the driver has gathered since it was last asked.
void checkErrors(std::string_view during);

} // namespace platform::desktop::gl
