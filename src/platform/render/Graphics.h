#pragma once

#include <functional>
#include <string>

#include "platform/base/Result.h"
#include "platform/render/SpriteBatch.h"

namespace quelora {

/// Draws frames into the current OpenGL ES 2 context. The context, and presenting, are the engine's.
class Graphics {
public:
    using DrawInterface = std::function<void(SpriteBatch&)>;

    /// Works out a frame at the size of the screen: first what the main camera sees, then whatever `drawInterface`
    /// adds, in pixels.
    static void Prepare(const DrawInterface& drawInterface);
    /// Sends the finished vertices of the frame that was last prepared, and does nothing else.
    static void Draw();
    static int DrawCalls();

    /// Writes what has been drawn to a PNG file. Call it before presenting.
    static Result<> SavePng(const std::string& path);

    /// Call it just before the context is destroyed. Drawing can go on later in another one.
    static void ReleaseContext();
};

}  // namespace quelora
