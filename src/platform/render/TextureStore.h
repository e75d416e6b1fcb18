#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace quelora {

class Texture;

/// The textures that the current context holds. There is one store at a time, and it goes with the context.
class TextureStore {
public:
    TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;
    ~TextureStore();

    void BeginFrame() { ++_frame; }
    /// Makes `texture` the one to draw with, uploading it if need be.
    void Bind(Texture& texture);
    /// Takes `texture` off the graphics card, if it is there.
    static void Release(Texture& texture);

private:
    void UploadPage(Texture& page);
    void ReleaseIdlePagesOverBudget();

    std::set<Texture*> _uploaded;
    std::map<std::string, std::int64_t> _lastFrameOfSet;
    std::int64_t _frame = 0;
};

}  // namespace quelora
