#include "platform/render/Sprite.h"

#include <map>

#include "platform/base/Log.h"
#include "platform/scene/Fields.h"
#include "platform/storage/Resources.h"

namespace quelora {
namespace {

using Atlas = std::map<std::string, Sprite>;

struct AtlasEntry {
    int Page = 0;
    std::array<float, 4> Area{}, Border{};
    Vec2 Pivot{0};
    float PixelsPerUnit = 1;

    void Describe(Fields& fields) {
        fields("Page", Page)("Rect", Area)("Pivot", Pivot)("PixelsPerUnit", PixelsPerUnit)("Border", Border);
    }

    Sprite ToSprite(std::string name, TexturePtr page) const {
        const Vec2 corner(Area[0], Area[1]), size(Area[2], Area[3]);
        const Vec2 lowerLeft(-Pivot.x, Pivot.y - size.y);
        return Sprite({.Name = std::move(name),
                       .Page = std::move(page),
                       .Texels = {corner, corner + size},
                       .Bounds = {lowerLeft / PixelsPerUnit, (lowerLeft + size) / PixelsPerUnit},
                       .PixelsPerUnit = PixelsPerUnit,
                       .Border = {Border[0], Border[1], Border[2], Border[3]}});
    }
};

Atlas ReadAtlas(const std::string& set) {
    const DataNode data = Resources::LoadData("Atlases/" + set);
    if (!data) return {};

    std::vector<TexturePtr> pages;
    for (const DataNode& page : data["Pages"].Items()) pages.push_back(Texture::FromAtlasPage(page.AsString(), set));

    Atlas atlas;
    for (const auto& [key, node] : data["Sprites"].Members()) {
        const auto entry = ReadAs<AtlasEntry>(node);
        const std::string name = set + "/" + key;
        if (static_cast<std::size_t>(entry.Page) < pages.size()) atlas[name] = entry.ToSprite(name, pages[entry.Page]);
    }
    return atlas;
}

}  // namespace

Sprite::Sprite(Data data) : _data(std::make_shared<const Data>(std::move(data))) {}

Result<Sprite> Sprite::Find(const std::string& name) {
    static auto& atlases = RunState<std::map<std::string, Atlas>>();
    const auto [atlas, isNew] = atlases.try_emplace(name.substr(0, name.find('/')));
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
