/*
 * Draws whole batches from a single texture, a sheet that holds the pictures in use. Prepare has
 * the sheet arrange the batch, resizes the texture to match and paints in the new arrivals; Draw
 * then uploads the sheet's vertices and issues the calls clip by clip. The sheet first exists
 * after Prepare, so Draw must follow it. The constructor binds the program, texture and buffers
 * once, and the other methods count on those bindings still being in place.
 */
#include "platform/render/GraphicsCard.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/Time.h"

namespace quelora {
namespace {

using Vertex = SpriteBatch::Vertex;
enum Attribute : GLuint { PIXEL, TEXEL, TINT };

/// Room for a screenful of a crowded map that mixes periods. With software drawing it is a third of the game's memory.
constexpr int USUAL_SHEET_WIDTH = 4096, USUAL_SHEET_HEIGHT = 3456;
/// Setting the usual sheet aside and filling it takes longer than all else before the game's first picture. So that one
/// frame makes do with this, and with less detail.
constexpr int OPENING_SHEET_WIDTH = 1024, OPENING_SHEET_HEIGHT = 512;
constexpr std::size_t VERTICES_PER_QUAD = SpriteBatch::VERTICES_PER_QUAD;
// Two triangles that share the diagonal from corner 0 to corner 2, so a quad needs four vertices
// instead of six.
constexpr std::array<GLushort, 6> QUAD_INDICES{0, 1, 2, 0, 2, 3};
/// As many as 16-bit indices can reach.
constexpr std::size_t MAX_VERTICES_PER_DRAW = 65536;

// Maps pixels to the range from -1 to 1: on a screen 800 wide, pixel 600 becomes 0.75 * 2 - 1 =
// 0.5. Texels are divided by the sheet's size, so both uniforms must be kept up to date.
constexpr const char* VERTEX_SHADER = R"(#version 100
uniform vec2 screenSize;
uniform vec2 textureSize;
attribute vec2 pixel;
attribute vec2 texel;
attribute vec4 tint;
varying vec2 at;
varying lowp vec4 color;
void main() {
    gl_Position = vec4(pixel / screenSize * 2.0 - 1.0, 0.0, 1.0);
    at = texel / textureSize;
    color = tint;
})";

// High precision is optional for fragment shaders in OpenGL ES 2, and medium may be too coarse to
// address single texels of a wide sheet.
constexpr const char* FRAGMENT_SHADER = R"(#version 100
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D sheet;
varying vec2 at;
varying lowp vec4 color;
void main() { gl_FragColor = texture2D(sheet, at) * color; })";

void Attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader; it lives on until the program it is attached to goes.
    glDeleteShader(shader);
}

GLuint LinkProgram() {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, VERTEX_SHADER);
    Attach(program, GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
    // Locations take effect at linking, so they have to be bound before it.
    glBindAttribLocation(program, PIXEL, "pixel");
    glBindAttribLocation(program, TEXEL, "texel");
    glBindAttribLocation(program, TINT, "tint");
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        Log::Error("The graphics driver refused a shader: {}", reason.data());
    }
    return program;
}

// Rounds the edges and derives the size from them, so clips that share an edge meet without a gap:
// 10.4 to 20.6 becomes a left of 10 and a width of 21 - 10 = 11.
void SetScissor(const std::optional<Rect>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    const GLint left = std::lround(clip->Min.x), bottom = std::lround(clip->Min.y);
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, std::lround(clip->Max.x) - left, std::lround(clip->Max.y) - bottom);
}

int LargestTextureSide() {
    constexpr GLint LARGEST_WORTH_ITS_MEMORY = 8192;
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return std::min(side, LARGEST_WORTH_ITS_MEMORY);
}

void Upload(int left, int top, int width, int height, const std::uint8_t* pixels) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

// Puts a picture inside a rim one pixel wide that repeats its edge. Linear filtering reads
// neighbouring texels, and without the rim the next picture on the sheet would bleed in.
void Paint(const PictureSheet::Arrival& arrival, const std::uint8_t* pixels) {
    static_assert(PictureSheet::RIM == 1);
    constexpr std::size_t PIXEL = Texture::BYTES_PER_PIXEL;
    const int width = arrival.Picture->WidthAt(arrival.Level), height = arrival.Picture->HeightAt(arrival.Level);
    const int left = arrival.X + 1, top = arrival.Y + 1;
    // Clamping makes a position in the rim give the closest pixel of the picture: row -1 reads row
    // 0, and row `height` reads row height - 1.
    const auto nearest = [&](int x, int y) {
        return pixels + PIXEL * (std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1));
    };

    Upload(left, top, width, height, pixels);
    for (const int y : {-1, height}) Upload(left, top + y, width, 1, nearest(0, y));
    // OpenGL ES 2 cannot skip through the source rows, so each side is first gathered into a tight
    // column. The two extra pixels are the corners of the rim.
    std::vector<std::uint8_t> column(PIXEL * (height + 2));
    for (const int x : {-1, width}) {
        for (int y = -1; y <= height; ++y) std::copy_n(nearest(x, y), PIXEL, &column[PIXEL * (y + 1)]);
        Upload(left + x, top - 1, 1, height + 2, column.data());
    }
}

void PaintAll(const std::vector<PictureSheet::Arrival>& arrivals) {
    // One buffer serves them all, because fresh memory costs more than unpacking into it.
    std::size_t largest = 0;
    for (const auto& arrival : arrivals) largest = std::max(largest, arrival.Picture->BytesAt(arrival.Level));
    std::vector<std::uint8_t> pixels(largest);
    for (const auto& arrival : arrivals) {
        arrival.Picture->Decode(arrival.Level, pixels);
        Paint(arrival, pixels.data());
    }
}

}  // namespace

GraphicsCard::GraphicsCard() : _program(LinkProgram()) {
    glUseProgram(_program);
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    // The default minifying filter expects mipmaps, and without them the texture would count as
    // incomplete.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    }
    // OpenGL ES 2 demands this of sizes that are not powers of two, such as a height of 3456.
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    }

    std::vector<GLushort> indices;
    // The pattern never changes, so it is written once for the largest draw: 65536 vertices are
    // 16384 quads, and the last index, 65535, just fits 16 bits.
    for (std::size_t first = 0; first < MAX_VERTICES_PER_DRAW; first += VERTICES_PER_QUAD) {
        for (const GLushort corner : QUAD_INDICES) indices.push_back(static_cast<GLushort>(first + corner));
    }
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    for (const GLuint attribute : {PIXEL, TEXEL, TINT}) glEnableVertexAttribArray(attribute);

    glEnable(GL_BLEND);
    // The source is added unscaled, so pictures and tints must already be multiplied by their
    // alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

GraphicsCard::~GraphicsCard() {
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteTextures(1, &_texture);
    glDeleteProgram(_program);
}

// Replacing the sheet drops its arrangement too. The flag is read and set in one step, so a card
// makes the usual sheet once.
void GraphicsCard::ChooseSheet() {
    if (Time::Frame() == 1) {
        _sheet.emplace(OPENING_SHEET_WIDTH, OPENING_SHEET_HEIGHT, OPENING_SHEET_HEIGHT);
    } else if (!std::exchange(_hasUsualSheet, true)) {
        // Some drivers hold megabytes for it, and no other shader is to come.
        glReleaseShaderCompiler();
        const int largest = LargestTextureSide();
        _sheet.emplace(std::min(USUAL_SHEET_WIDTH, largest), std::min(USUAL_SHEET_HEIGHT, largest), largest);
    }
}

void GraphicsCard::Prepare(const SpriteBatch& batch) {
    ChooseSheet();
    _sheet->Arrange(batch);
    // The size starts at zero, so the first call gets here. New storage loses all that was
    // painted, and the shader's divisor has to change with it.
    if (const Vec2 size(_sheet->Width(), _sheet->Height()); size != _textureSize) {
        _textureSize = size;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, _sheet->Width(), _sheet->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        glUniform2f(glGetUniformLocation(_program, "textureSize"), size.x, size.y);
    }
    // Comes after any new storage, which would wipe out what was painted before.
    PaintAll(_sheet->TakeArrivals());
}

void GraphicsCard::Draw(const SpriteBatch& batch) {
    const Vec2 screenSize = batch.ScreenSize();
    const Color background = batch.Background();
    glViewport(0, 0, static_cast<GLsizei>(screenSize.x), static_cast<GLsizei>(screenSize.y));
    // Clearing obeys the scissor, so a clip left over from the last frame would keep the rest of
    // the screen uncleared.
    SetScissor(std::nullopt);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    glUniform2f(glGetUniformLocation(_program, "screenSize"), screenSize.x, screenSize.y);
    glBufferData(GL_ARRAY_BUFFER, _sheet->Vertices().size() * sizeof(Vertex), _sheet->Vertices().data(),
                 GL_STREAM_DRAW);
    // Counts through the sheet's vertices, which have to lie in the same order as the batch's
    // calls.
    std::size_t next = 0;
    for (const auto& call : batch.Calls()) {
        SetScissor(call.Clip);
        // Splits a long call: 100000 vertices go as 65536 and then 34464. The limit is a multiple
        // of four, so no quad is cut in two.
        for (const std::size_t end = next + call.Vertices.size(); next < end;) {
            const std::size_t count = std::min(end - next, MAX_VERTICES_PER_DRAW);
            DrawQuads(next, count);
            next += count;
        }
    }
}

// OpenGL ES 2 cannot add a base to the indices. So the attributes are pointed at the first vertex
// instead, and the indices start from 0 every time.
void GraphicsCard::DrawQuads(std::size_t firstVertex, std::size_t vertexCount) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes an offset into a buffer as a pointer.
    const auto at = [&](std::size_t offset) { return reinterpret_cast<void*>(firstVertex * sizeof(Vertex) + offset); };
    glVertexAttribPointer(PIXEL, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, Pixel)));
    glVertexAttribPointer(TEXEL, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, Texel)));
    // Normalised, so a byte of 255 reaches the shader as 1.
    glVertexAttribPointer(TINT, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, Tint)));
    // Eight vertices are two quads, hence 12 indices.
    glDrawElements(GL_TRIANGLES, vertexCount / VERTICES_PER_QUAD * QUAD_INDICES.size(), GL_UNSIGNED_SHORT, nullptr);
}

std::vector<std::uint8_t> GraphicsCard::ReadPixels(int width, int height) {
    constexpr std::size_t RGBA = 4, RGB = 3;
    std::vector<std::uint8_t> upsideDown(RGBA * width * height);
    // RGBA bytes are a format that OpenGL ES 2 always lets one read. Four bytes a pixel also means
    // that rows need no padding.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());

    std::vector<std::uint8_t> pixels(RGB * width * height);
    auto next = pixels.begin();
    // OpenGL's rows start at the bottom, so they are copied last to first, leaving out the alpha.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) next = std::copy_n(&upsideDown[RGBA * (y * width + x)], RGB, next);
    }
    return pixels;
}

}  // namespace quelora
