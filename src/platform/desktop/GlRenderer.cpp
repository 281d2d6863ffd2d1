/*
 * Draws batches of quads with OpenGL ES 2, into the window or into a texture, and makes the
 * textures they use. What belongs to one GL context, such as the index buffer and the linked
 * programs, sits in a `Context`. `drawFrame` and `compose` both go through `Context::draw`, which
 * clears, then sets the state for each batch and draws its quads. After a lost context,
 * `contextRecreated` has to run with the new one current, and textures have to be uploaded again.
 */
#include "platform/desktop/GlRenderer.h"

#include "platform/desktop/FastPath.h"
#include "platform/desktop/GlChecks.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <stdexcept>
#include <string>

namespace platform::desktop {
namespace {

#ifdef HARVELLE_CHECK_GL
constexpr bool CHECKED_BUILD = true;
#else
constexpr bool CHECKED_BUILD = false;
#endif

/// As many as 16-bit indices reach.
constexpr std::size_t QUADS_PER_CALL = 16384;

/// In the order in which `linkProgram` names them.
enum Attribute : GLuint { POSITION, TEXEL, COLOR };

// The colour has to be the first varying: Mesa 22's fast path tints with that one, whichever is named.
constexpr const char* VERTEX_SHADER = R"(
uniform vec4 projection;
attribute vec2 position;
attribute vec2 texel;
attribute vec4 color;
varying vec4 vColor;
varying vec2 vTexel;
void main() {
    vColor = color;
    vTexel = texel;
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
})";

/// What a fragment shader has to do. Without a GPU every instruction counts, so each mix has its own program.
struct Shading {
    bool textured = false;
    bool mipmapped = false;
    bool tinted = false;
    bool gray = false;

    friend auto operator<=>(const Shading&, const Shading&) = default;
};

std::string fragmentShader(Shading shading) {
    // The bias leans to the larger mipmap, which keeps small text crisp.
    const std::string texel = shading.mipmapped ? "texture2D(page, vTexel, -0.6)" : "texture2D(page, vTexel)";
    const std::string color = !shading.textured ? "vColor" : shading.tinted ? texel + " * vColor" : texel;
    return R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
uniform sampler2D page;
varying vec4 vColor;
varying vec2 vTexel;
void main() {
    vec4 color = )" +
           color + ";\n" +
           (shading.gray ? "color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));\n" : "") +
           "gl_FragColor = color;\n}";
}

std::string describe(Shading shading) {
    if (!shading.textured)
        return shading.gray ? "grey plain colour" : "plain colour";
    return fmt::format("{}{}{}pictures", shading.mipmapped ? "mipmapped " : "",
                       shading.tinted ? "tinted " : "", shading.gray ? "grey " : "");
}

GLuint linkProgram(Shading shading) {
    const std::string fragment = fragmentShader(shading);
    return gl::linkProgram(describe(shading),
                           {{GL_VERTEX_SHADER, VERTEX_SHADER}, {GL_FRAGMENT_SHADER, fragment.c_str()}},
                           {"position", "texel", "color"});
}

bool isTinted(const Batch& batch) {
    // Opaque white has all four bytes at 0xFF, which reads the same in either byte order. One
    // vertex of another colour makes the whole batch tinted.
    return std::ranges::any_of(batch.vertices, [](const Vertex& vertex) {
        return std::bit_cast<std::uint32_t>(vertex.color) != 0xFFFFFFFF;
    });
}

void setBlend(Blend blend) {
    if (blend == Blend::none) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // Colours are taken as already multiplied by their alpha, hence GL_ONE. Erasing adds nothing
    // and only fades the target: a source alpha of 0.25 keeps 75% of it.
    glBlendFunc(blend == Blend::erase ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

bool driverReports(GLenum property, std::string_view word) {
    const auto* text = reinterpret_cast<const char*>(glGetString(property));
    if (!text)
        throw std::runtime_error("there is no OpenGL ES context");
    return std::string_view(text).find(word) != std::string_view::npos;
}

/// Where batches go. The screen has its first row at the bottom, a texture at the top.
struct Target {
    int width;
    int height;
    PixelRect viewport;
    bool bottomUp;

    void project(GLint uniform) const {
        // Maps pixels to GL's range of -1 to 1: at a width of 800, x = 0, 400 and 800 become -1, 0
        // and 1. On the screen y is turned over, so row 0 becomes 1, the top; in a texture it
        // becomes -1, where the first row is stored.
        const float up = bottomUp ? -1 : 1;
        glUniform4f(uniform, 2.0F / static_cast<float>(width), up * 2 / static_cast<float>(height), -1, -up);
    }

    void clip(const std::optional<PixelRect>& rect) const {
        if (!rect) {
            glDisable(GL_SCISSOR_TEST);
            return;
        }
        // Scales to the viewport, rounding to the nearest pixel. The size is the difference of two
        // rounded edges, so rectangles that touch still touch afterwards. For a width of 800 on
        // 1000 pixels, x = 3 with a width of 7 runs from 4 to 13, and a neighbour at 10 starts at
        // 13 too.
        const auto column = [&](int x) { return (x * viewport.width + width / 2) / width; };
        const auto row = [&](int y) { return (y * viewport.height + height / 2) / height; };
        // GL counts screen rows from the bottom: at a height of 600, a rectangle at y = 100 that
        // is 50 high begins at row 450.
        const int first = bottomUp ? height - rect->y - rect->height : rect->y;
        glEnable(GL_SCISSOR_TEST);
        glScissor(viewport.x + column(rect->x), viewport.y + row(first),
                  column(rect->x + rect->width) - column(rect->x), row(first + rect->height) - row(first));
    }
};

} // namespace

class GlRenderer::Texture : public GpuTexture {
public:
    /// Without pixels its contents are undefined.
    Texture(const std::shared_ptr<Context>& context, int width, int height, const std::uint8_t* pixels,
            Sampling sampling, std::span<const Bitmap> mipmaps = {});
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture() override;

    GLuint name() const { return name_; }
    bool mipmapped() const { return mipmapped_; }

private:
    // Weak, so that a texture does not keep a lost context's state alive, and its destructor can
    // tell that the context is gone.
    std::weak_ptr<Context> context_;
    GLuint name_ = 0;
    bool mipmapped_;
    std::size_t bytes_;
};

/// What the renderer keeps in one context. It deletes none of it, since that goes with the context.
class GlRenderer::Context {
public:
    // Needs a current GL context and throws without one, since `mipmapsAnySize` asks the driver
    // whatever the options are.
    explicit Context(GlOptions options)
        : checked(options.checked || CHECKED_BUILD),
          hasFastPath(!options.ordinaryUpload && driverReports(GL_RENDERER, "llvmpipe")) {
        std::vector<GLushort> indices;
        for (std::size_t quad = 0; quad < QUADS_PER_CALL; ++quad) {
            // The two triangles of a quad share the corners 1 and 2. The last index is 4 * 16383 +
            // 3 = 65535, the largest that a GLushort holds.
            for (const int corner : {0, 1, 2, 2, 1, 3})
                indices.push_back(static_cast<GLushort>(4 * quad + corner));
        }
        GLuint buffer = 0;
        glGenBuffers(1, &buffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * GLsizeiptr{sizeof(GLushort)},
                     indices.data(), GL_STATIC_DRAW);
        // The arrays stay enabled and the index buffer stays bound from here on; `drawQuads`
        // relies on both.
        for (const Attribute attribute : {POSITION, TEXEL, COLOR})
            glEnableVertexAttribArray(attribute);
        glDisable(GL_DITHER);
        check("starting to draw");
    }

    /// Throws if the driver has met an error, when that is asked.
    void check(std::string_view during) const {
        if (checked)
            gl::checkErrors(during);
    }

    RenderStats draw(const Target& target, float clearAlpha, std::span<const Batch> batches) {
        glViewport(target.viewport.x, target.viewport.y, target.viewport.width, target.viewport.height);
        // `glClear` obeys the scissor rectangle, which the last batch drawn may have left on. It
        // ignores the viewport, so the area around that is cleared too.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, clearAlpha);
        glClear(GL_COLOR_BUFFER_BIT);

        std::optional<fastpath::Place> flush;
        if (hasFastPath)
            flush = fastpath::bestFlush(batches, target.width * target.height);
        RenderStats stats;
        for (std::size_t index = 0; index < batches.size(); ++index) {
            prepare(target, batches[index]);
            std::span<const Vertex> vertices = batches[index].vertices;
            if (flush && flush->batch == index) {
                // The state set by `prepare` holds for both parts. If the place is at vertex 0,
                // the first part is empty and draws nothing.
                drawQuads(vertices.first(flush->vertex), stats);
                glFlush();
                vertices = vertices.subspan(flush->vertex);
            }
            drawQuads(vertices, stats);
        }
        return stats;
    }

    const bool checked;
    const bool mipmapsAnySize = driverReports(GL_EXTENSIONS, "GL_OES_texture_npot");
    const bool hasFastPath;
    std::size_t textureBytes = 0;

private:
    struct Program {
        GLuint name = 0;
        GLint projection = 0;
    };

    void prepare(const Target& target, const Batch& batch) {
        const auto* texture = static_cast<const Texture*>(batch.state.texture);
        // A batch without a texture counts as tinted whatever its colours, so that plain batches
        // do not get two programs that do the same.
        const Shading shading{texture != nullptr, texture && texture->mipmapped(),
                              !texture || isTinted(batch), batch.state.gray};
        Program& program = programs_[shading];
        // Linking waits for the first batch with this mix, so a shader that fails throws while
        // drawing.
        if (!program.name) {
            program.name = linkProgram(shading);
            program.projection = glGetUniformLocation(program.name, "projection");
        }
        // The program has to be in use before `project`, since `glUniform4f` writes to the current
        // one. `page` is never set: it starts at 0, the texture unit that is active by default.
        glUseProgram(program.name);
        glBindTexture(GL_TEXTURE_2D, texture ? texture->name() : 0);
        target.project(program.projection);
        target.clip(batch.state.clip);
        setBlend(batch.state.blend);
    }

    static void drawQuads(std::span<const Vertex> vertices, RenderStats& stats) {
        // Expects whole quads of 4 vertices, since the loop ends only when none are left. 20,000
        // quads take two calls, of 16,384 and 3,616.
        while (!vertices.empty()) {
            const std::size_t count = std::min(vertices.size() / 4, QUADS_PER_CALL);
            const Vertex& first = vertices.front();
            // These are addresses in the caller's memory, which requires that no GL_ARRAY_BUFFER
            // is bound. They move on with each call, so the indices can start from 0 again.
            glVertexAttribPointer(POSITION, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.x);
            glVertexAttribPointer(TEXEL, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.u);
            glVertexAttribPointer(COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * count), GL_UNSIGNED_SHORT, nullptr);
            ++stats.drawCalls;
            stats.quads += static_cast<int>(count);
            vertices = vertices.subspan(4 * count);
        }
    }

    std::map<Shading, Program> programs_;
};

// Without support for mipmaps of any size, a mipmapped texture becomes a linear one, since OpenGL
// ES 2 would sample it as black where a side is not a power of two.
GlRenderer::Texture::Texture(const std::shared_ptr<Context>& context, int width, int height,
                             const std::uint8_t* pixels, Sampling sampling, std::span<const Bitmap> mipmaps)
    : context_(context), mipmapped_(sampling == Sampling::mipmapped && context->mipmapsAnySize),
      bytes_(std::size_t{4} * width * height) {
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped_ ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (context->hasFastPath && !mipmapped_)
        fastpath::uploadAsBgra(width, height, pixels);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    if (mipmapped_) {
        // The software renderer takes long over a mipmap that it generates itself.
        std::vector<Bitmap> made;
        if (mipmaps.empty()) {
            made = mipmapsOf(Bitmap{width, height, {pixels, pixels + bytes_}});
            mipmaps = made;
        }
        // Level 0 is uploaded above, so these begin at 1. They have to go down to 1 x 1, or GL
        // treats the texture as incomplete.
        for (int mipmap = 1; const Bitmap& level : mipmaps)
            glTexImage2D(GL_TEXTURE_2D, mipmap++, GL_RGBA, level.width, level.height, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, level.pixels.data());
        // Each level has about a quarter of the bytes of the one before, together a third more:
        // 262,144 bytes for 256 x 256 grow by 87,381. This has to follow the copy above, which
        // takes `bytes_` as the size of level 0.
        bytes_ += bytes_ / 3;
    }
    if (context->checked) {
        try {
            gl::checkErrors(fmt::format("uploading a texture of {} x {} pixels", width, height));
        } catch (...) {
            // The destructor does not run for an object whose constructor throws.
            glDeleteTextures(1, &name_);
            throw;
        }
    }
    // Counted last, so that a failed upload leaves the total as it was.
    context->textureBytes += bytes_;
}

GlRenderer::Texture::~Texture() {
    // In a later context the name may belong to another texture.
    if (const auto context = context_.lock()) {
        glDeleteTextures(1, &name_);
        context->textureBytes -= bytes_;
    }
}

GlRenderer::GlRenderer(GlOptions options) : options_(options), context_(std::make_shared<Context>(options)) {
    // In a fresh context this is the whole window, and it holds until `setViewport` is called.
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    viewport_ = {viewport[0], viewport[1], viewport[2], viewport[3]};
}

GlRenderer::~GlRenderer() = default;

void GlRenderer::setViewport(PixelRect viewport) {
    viewport_ = viewport;
}

// Reads the bound framebuffer, so it belongs after `drawFrame` and before the buffers are swapped,
// when the contents may become undefined.
Bitmap GlRenderer::readBack() const {
    const auto [x, y, width, height] = viewport_;
    Bitmap frame = Bitmap::transparent(width, height);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());
    // GL gives the bottom row first. With 5 rows, 0 and 4 change places, then 1 and 3, and row 2
    // stays.
    for (int row = 0; row < height / 2; ++row)
        std::swap_ranges(frame.at(0, row), frame.at(0, row + 1), frame.at(0, height - 1 - row));
    // `Blend::erase` lowers the alpha of the frame too, but the picture has to come out opaque.
    for (std::size_t alpha = 3; alpha < frame.pixels.size(); alpha += 4)
        frame.pixels[alpha] = 0xFF;
    return frame;
}

void GlRenderer::finish() const {
    glFinish();
}

void GlRenderer::contextRecreated() {
    // Dropping the old `Context` lets the weak pointers expire, so textures from before delete
    // nothing in the new one. The byte count starts again at 0.
    context_ = std::make_shared<Context>(options_);
}

std::unique_ptr<GpuTexture> GlRenderer::upload(const Bitmap& bitmap, Sampling sampling) {
    return std::make_unique<Texture>(context_, bitmap.width, bitmap.height, bitmap.pixels.data(), sampling);
}

std::unique_ptr<GpuTexture> GlRenderer::uploadMipmapped(const Bitmap& bitmap,
                                                        std::span<const Bitmap> mipmaps) {
    return std::make_unique<Texture>(context_, bitmap.width, bitmap.height, bitmap.pixels.data(),
                                     Sampling::mipmapped, mipmaps);
}

std::unique_ptr<GpuTexture> GlRenderer::reserve(int width, int height) {
    return std::make_unique<Texture>(context_, width, height, nullptr, Sampling::linear);
}

void GlRenderer::uploadRows(GpuTexture& texture, const Bitmap& bitmap, int top, int rows) {
    // Row `top` of the bitmap goes to row `top` of the texture. The texture has to be one without
    // mipmaps: only level 0 is written, and the fast path needs it to be BGRA.
    glBindTexture(GL_TEXTURE_2D, static_cast<const Texture&>(texture).name());
    const std::uint8_t* first = bitmap.at(0, top);
    if (context_->hasFastPath)
        fastpath::uploadRowsAsBgra(bitmap.width, top, rows, first);
    else
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, bitmap.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, first);
    if (context_->checked)
        gl::checkErrors(fmt::format("uploading {} rows of a texture {} pixels wide", rows, bitmap.width));
}

std::unique_ptr<GpuTexture> GlRenderer::compose(int width, int height, std::span<const Batch> batches) {
    auto texture = std::make_unique<Texture>(context_, width, height, nullptr, Sampling::linear);
    // The window's framebuffer need not be 0, so the bound one is noted here and bound again
    // afterwards.
    GLint screen = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->name(), 0);
    const auto restore = [&] {
        glBindFramebuffer(GL_FRAMEBUFFER, screen);
        glDeleteFramebuffers(1, &framebuffer);
    };
    const auto picture = [&] { return fmt::format("a picture of {} x {} pixels", width, height); };
    if (context_->checked) {
        try {
            gl::checkFramebuffer(picture());
        } catch (...) {
            restore();
            throw;
        }
    }
    // Cleared to alpha 0, so the picture is transparent where nothing is drawn. The counts are
    // dropped, as `stats` tells of `drawFrame` only.
    context_->draw({width, height, {0, 0, width, height}, false}, 0, batches);
    restore();
    if (context_->checked)
        gl::checkErrors("drawing " + picture());
    return texture;
}

void GlRenderer::drawFrame(int width, int height, std::span<const Batch> batches) {
    lastFrame_ = context_->draw({width, height, viewport_, true}, 1, batches);
    context_->check("drawing a frame");
}

RenderStats GlRenderer::stats() const {
    return {lastFrame_.drawCalls, lastFrame_.quads, context_->textureBytes};
}

} // namespace platform::desktop
