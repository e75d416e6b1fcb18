#include "platform/render/GraphicsCard.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/base/Log.h"

namespace quelora {
namespace {

using Vertex = SpriteBatch::Vertex;
enum Attribute : GLuint { PIXEL, TEXEL, TINT };

constexpr std::size_t VERTICES_PER_QUAD = 4;
constexpr std::array<GLushort, 6> QUAD_INDICES{0, 1, 2, 0, 2, 3};
/// As many as 16-bit indices can reach.
constexpr std::size_t MAX_VERTICES_PER_DRAW = 65536;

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

// Leaning half a level towards the larger mipmap keeps outlines crisp between two levels.
constexpr const char* TEXTURED_SHADER = R"(#version 100
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D page;
varying vec2 at;
varying lowp vec4 color;
void main() { gl_FragColor = texture2D(page, at, -0.5) * color; })";

constexpr const char* PLAIN_SHADER = R"(#version 100
varying lowp vec4 color;
void main() { gl_FragColor = color; })";

void Attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint Link(const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, VERTEX_SHADER);
    Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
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

void SetScissor(const std::optional<Rect>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    const GLint left = std::lround(clip->Min.x), bottom = std::lround(clip->Min.y);
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, std::lround(clip->Max.x) - left, std::lround(clip->Max.y) - bottom);
}

}  // namespace

GraphicsCard::GraphicsCard() : _textured{TEXTURED_SHADER}, _plain{PLAIN_SHADER} {
    std::vector<GLushort> indices;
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
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

GraphicsCard::~GraphicsCard() {
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteProgram(_textured.Name);
    glDeleteProgram(_plain.Name);
}

void GraphicsCard::Draw(const SpriteBatch& batch) {
    const Vec2 screenSize = batch.ScreenSize();
    const Color background = batch.Background();
    glViewport(0, 0, static_cast<GLsizei>(screenSize.x), static_cast<GLsizei>(screenSize.y));
    SetScissor(std::nullopt);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    _textures.BeginFrame();
    UploadVertices(batch);
    std::size_t next = 0;
    for (const auto& call : batch.Calls()) {
        SetUp(call, screenSize);
        for (const std::size_t end = next + call.Vertices.size(); next < end;) {
            const std::size_t count = std::min(end - next, MAX_VERTICES_PER_DRAW);
            DrawQuads(next, count);
            next += count;
        }
    }
}

void GraphicsCard::UploadVertices(const SpriteBatch& batch) {
    _vertices.clear();
    for (const auto& call : batch.Calls()) {
        _vertices.insert(_vertices.end(), call.Vertices.begin(), call.Vertices.end());
    }
    glBufferData(GL_ARRAY_BUFFER, _vertices.size() * sizeof(Vertex), _vertices.data(), GL_STREAM_DRAW);
}

void GraphicsCard::SetUp(const SpriteBatch::Call& call, Vec2 screenSize) {
    if (call.Page) _textures.Bind(*call.Page);
    Program& program = call.Page ? _textured : _plain;
    const Vec2 textureSize = call.Page ? call.Page->Size() : Vec2(1);
    Use(program);
    glUniform2f(program.ScreenSize, screenSize.x, screenSize.y);
    glUniform2f(program.TextureSize, textureSize.x, textureSize.y);
    SetScissor(call.Clip);
}

void GraphicsCard::Use(Program& program) {
    if (program.Name == 0) {
        program.Name = Link(program.FragmentSource);
        program.ScreenSize = glGetUniformLocation(program.Name, "screenSize");
        program.TextureSize = glGetUniformLocation(program.Name, "textureSize");
    }
    glUseProgram(program.Name);
}

void GraphicsCard::DrawQuads(std::size_t firstVertex, std::size_t vertexCount) {
    const auto at = [&](std::size_t offset) { return reinterpret_cast<void*>(firstVertex * sizeof(Vertex) + offset); };
    glVertexAttribPointer(PIXEL, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, Pixel)));
    glVertexAttribPointer(TEXEL, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, Texel)));
    glVertexAttribPointer(TINT, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, Tint)));
    glDrawElements(GL_TRIANGLES, vertexCount / VERTICES_PER_QUAD * QUAD_INDICES.size(), GL_UNSIGNED_SHORT, nullptr);
}

std::vector<std::uint8_t> GraphicsCard::ReadPixels(int width, int height) {
    constexpr std::size_t RGBA = 4, RGB = 3;
    std::vector<std::uint8_t> upsideDown(RGBA * width * height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());

    std::vector<std::uint8_t> pixels(RGB * width * height);
    auto next = pixels.begin();
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) next = std::copy_n(&upsideDown[RGBA * (y * width + x)], RGB, next);
    }
    return pixels;
}

}  // namespace quelora
