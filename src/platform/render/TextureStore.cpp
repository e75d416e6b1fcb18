/*
 * Puts textures on the graphics card when they are first bound, and lets go of idle atlas pages
 * once the pixel budget is reached. `Bind` stamps the page's set with the frame, makes room, then
 * uploads. The frame count moves only through `BeginFrame`, so idleness is measured in calls to
 * that. Constructing a store makes it the one that the static `Release` works on.
 */
#include "platform/render/TextureStore.h"

#include <epoxy/gl.h>
#include <stb_image.h>

#include <algorithm>
#include <vector>

#include "platform/base/Log.h"
#include "platform/render/Texture.h"
#include "platform/storage/Resources.h"

namespace quelora {
namespace {

/// Room for the interface and about one period.
constexpr std::int64_t PAGE_PIXEL_BUDGET = 4 * 2048 * 2048;
// A set last bound in frame 10 can go from frame 13 on.
constexpr std::int64_t FRAMES_UNTIL_IDLE = 3;

// Tied to the context, not to a run of the game.
TextureStore* current = nullptr;

void Upload(int width, int height, const void* pixels, GLint minifyingFilter) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifyingFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

TextureStore::TextureStore() {
    current = this;
}

TextureStore::~TextureStore() {
    while (!_uploaded.empty()) Release(**_uploaded.begin());
    // Cleared last, because each `Release` above erases through it.
    current = nullptr;
}

void TextureStore::Bind(Texture& texture) {
    const bool isPage = !texture._resourcePath.empty();
    if (isPage) _lastFrameOfSet[texture._set] = _frame;
    if (texture._name != 0) return glBindTexture(GL_TEXTURE_2D, texture._name);

    // The stamp above comes first, so that loading one page cannot push out others of its own set.
    if (isPage) ReleaseIdlePagesOverBudget();
    glGenTextures(1, &texture._name);
    glBindTexture(GL_TEXTURE_2D, texture._name);
    _uploaded.insert(&texture);
    if (isPage) {
        UploadPage(texture);
    } else {
        Upload(texture._width, texture._height, texture._pixels.data(), GL_LINEAR);
    }
}

void TextureStore::Release(Texture& texture) {
    if (texture._name == 0) return;
    glDeleteTextures(1, &texture._name);
    texture._name = 0;
    current->_uploaded.erase(&texture);
}

void TextureStore::UploadPage(Texture& page) {
    const std::string file = Resources::FileOf(page._resourcePath, ".png");
    stbi_uc* pixels = stbi_load(file.c_str(), &page._width, &page._height, nullptr, STBI_rgb_alpha);
    if (!pixels) {
        Log::Error("The atlas page {} cannot be read: {}", page._resourcePath, stbi_failure_reason());
        constexpr std::uint32_t CLEAR_PIXEL = 0;
        // A failed page stays uploaded as one clear pixel, so the file is not tried again until
        // the page is released, and the budget counts it as one pixel.
        page._width = page._height = 1;
        return Upload(1, 1, &CLEAR_PIXEL, GL_LINEAR);
    }
    Upload(page._width, page._height, pixels, GL_LINEAR_MIPMAP_LINEAR);
    stbi_image_free(pixels);
    glGenerateMipmap(GL_TEXTURE_2D);
}

// A set is judged as a whole, so that panning over a map never brings back a page that was just let go.
void TextureStore::ReleaseIdlePagesOverBudget() {
    const auto pixelsOf = [](const Texture* page) { return std::int64_t{page->_width} * page->_height; };
    const auto lastFrameOf = [this](const Texture* page) { return _lastFrameOfSet[page->_set]; };

    std::vector<Texture*> pages;
    std::int64_t pixels = 0;
    for (Texture* texture : _uploaded) {
        if (texture->_resourcePath.empty()) continue;
        pages.push_back(texture);
        pixels += pixelsOf(texture);
    }
    std::ranges::sort(pages, {}, lastFrameOf);
    for (Texture* page : pages) {
        // Four pages of 2048 by 2048 reach the budget exactly, so one of them goes if it is idle.
        // The oldest come first, so once one page is too recent, the rest are too.
        if (pixels < PAGE_PIXEL_BUDGET || _frame - lastFrameOf(page) < FRAMES_UNTIL_IDLE) return;
        pixels -= pixelsOf(page);
        Release(*page);
    }
}

}  // namespace quelora
