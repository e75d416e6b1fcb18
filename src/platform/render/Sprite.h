#pragma once

#include <memory>
#include <string>

#include "platform/base/Math.h"
#include "platform/base/Result.h"
#include "platform/render/Texture.h"

namespace quelora {

class DataNode;

/// The edges of a nine-slice picture that do not stretch, in its own pixels.
struct SpriteBorder {
    float Left = 0, Bottom = 0, Right = 0, Top = 0;
};

/// A named picture in an atlas: cheap to copy, and possibly empty. An empty sprite has no size and draws nothing.
class Sprite {
public:
    struct Data {
        std::string Name;
        TexturePtr Picture;
        Rect Texels;
        Rect Bounds;
        float PixelsPerUnit = 1;
        SpriteBorder Border;
    };

    Sprite() = default;
    explicit Sprite(Data data);

    /// The sprite "<Set>/<Name>".
    static Result<Sprite> Find(const std::string& name);
    /// As `Find`, but a missing sprite is logged and comes back empty.
    static Sprite Load(const std::string& name);
    /// An empty name gives an empty sprite.
    static Sprite FromData(const DataNode& node);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const { return Get().Name; }
    const TexturePtr& Picture() const { return Get().Picture; }
    /// The whole of `Picture`, in its pixels.
    const Rect& Texels() const { return Get().Texels; }
    /// What it covers around its pivot, in units (of the world or of the canvas) with y up.
    const Rect& Bounds() const { return Get().Bounds; }
    Vec2 Size() const { return Bounds().Size(); }
    float PixelsPerUnit() const { return Get().PixelsPerUnit; }
    const SpriteBorder& Border() const { return Get().Border; }

private:
    const Data& Get() const { return _data ? *_data : Nothing(); }
    static const Data& Nothing();

    std::shared_ptr<const Data> _data;
};

}  // namespace quelora
