/*
 * Looks up pictures by name and builds them from atlas data. The part of a name before the slash
 * picks the atlas, which is read whole on first use and then kept, so later lookups are only map
 * searches. Find reports a missing picture to its caller, while Load logs it and FromData reports
 * it on the data node.
 */
#include "platform/render/Sprite.h"

#include <map>

#include "platform/base/Log.h"
#include "platform/scene/Fields.h"
#include "platform/storage/Resources.h"

namespace quelora {
namespace {

using Atlas = std::map<std::string, Sprite>;

struct AtlasEntry {
    Vec2 Size{0}, Pivot{0};
    float PixelsPerUnit = 1;
    std::array<float, 4> Border{};
    /// The offset and the length of each level in the pack.
    std::vector<std::array<int, 2>> Levels;

    void Describe(Fields& fields) {
        fields("Size", Size)("Pivot", Pivot)("PixelsPerUnit", PixelsPerUnit)("Border", Border)("Levels", Levels);
    }

    Sprite ToSprite(std::string name, std::shared_ptr<PicturePack> pack) const {
        std::vector<PicturePack::Span> levels;
        for (const auto [offset, length] : Levels) levels.push_back({std::size_t(offset), std::size_t(length)});
        // The pivot counts pixels from the top left with y down, while bounds have y up around the
        // pivot. A picture of 100 by 60 with its pivot at (50, 60) and 100 pixels per unit covers
        // (-0.5, 0) to (0.5, 0.6).
        const Vec2 lowerLeft(-Pivot.x, Pivot.y - Size.y);
        return Sprite({.Name = std::move(name),
                       .Picture = Texture::FromPack(int(Size.x), int(Size.y), std::move(pack), std::move(levels)),
                       .Texels = {Vec2(0), Size},
                       .Bounds = {lowerLeft / PixelsPerUnit, (lowerLeft + Size) / PixelsPerUnit},
                       .PixelsPerUnit = PixelsPerUnit,
                       .Border = {Border[0], Border[1], Border[2], Border[3]}});
    }
};

Atlas ReadAtlas(const std::string& set) {
    const std::string path = "Atlases/" + set;
    // One pack is shared by all pictures of the atlas, and lives as long as any of them holds it.
    const auto pack = std::make_shared<PicturePack>(path);
    const DataNode data = Resources::LoadData(path);
    if (!data) return {};

    Atlas atlas;
    for (const auto& [key, node] : data["Sprites"].Members()) {
        const std::string name = set + "/" + key;
        atlas[name] = ReadAs<AtlasEntry>(node).ToSprite(name, pack);
    }
    return atlas;
}

}  // namespace

// Copies share this data, and sprites compare by its address, so two built separately from equal
// data are not equal.
Sprite::Sprite(Data data) : _data(std::make_shared<const Data>(std::move(data))) {}

Result<Sprite> Sprite::Find(const std::string& name) {
    static auto& atlases = RunState<std::map<std::string, Atlas>>();
    const auto [atlas, isNew] = atlases.try_emplace(name.substr(0, name.find('/')));
    // The entry exists before the reading, so an atlas without data stays as an empty one and is
    // not tried again.
    if (isNew) atlas->second = ReadAtlas(atlas->first);

    const auto found = atlas->second.find(name);
    if (found == atlas->second.end()) return Failure("unknown picture " + name);
    return found->second;
}

Sprite Sprite::Load(const std::string& name) {
    const auto sprite = Find(name);
    if (!sprite) Log::Error("{}", sprite.error());
    return sprite.value_or(Sprite());
}

Sprite Sprite::FromData(const DataNode& node) {
    const std::string name = node.AsString();
    if (name.empty()) return {};
    const auto sprite = Find(name);
    if (!sprite) node.Fail(sprite.error());
    return sprite.value_or(Sprite());
}

const Sprite::Data& Sprite::Nothing() {
    static const Data nothing;
    return nothing;
}

}  // namespace quelora
