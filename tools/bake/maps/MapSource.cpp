/*
 * Reads a map file into its ground, camera and lists of entries, and loads the object types that
 * those name when they are first asked for.
 */
#include "bake/maps/MapSource.h"

#include <algorithm>

namespace quelora {
namespace {

// In the order of BACKGROUND_COLORS, since the position found becomes the ground's colour.
constexpr std::string_view GROUND_NAMES[BACKGROUND_COLORS.size()] = {"grass", "sand", "snow", "earth", "jungle"};

}  // namespace

MapSource::MapSource(AssetSources& sources, const std::string& name)
    : Where(sources.LineOf(SourceOf(name))), _sources(sources) {
    if (std::ranges::count(name, '/') != 1) Refuse(Where, "a map belongs in a folder directly below maps/");
    YamlNode file = sources.ReadYaml(SourceOf(name));
    file.AllowOnly({"period", "ground", "camera", "groups", "objects", "diorama"});
    _period = file["period"].Text();
    PeriodNamed(_period, file["period"].Where);
    Ground = TimePeriodeColor(file["ground"].OneOf(GROUND_NAMES));
    Camera = file.PointOr("camera", Vec2(0));
    const YamlNode groups = file.Take("groups");
    for (const YamlNode& group : groups.Entries()) Groups[group.Key] = MapEntry::ReadAll(group);
    Objects = MapEntry::ReadAll(file["objects"]);
    Diorama = MapEntry::ReadAll(file.Take("diorama"));
}

const ObjectType& MapSource::TypeNamed(const std::string& name, const SourceLine& where) {
    // A bare name is looked for in the map's own period.
    const std::string path = name.find('/') == std::string::npos ? _period + "/" + name : name;
    if (!_types.contains(path) && !_sources.Has("objects/" + path + ".svg")) {
        Refuse(where, "there is no object or group '{}'", name);
    }
    const std::size_t slash = path.find('/');
    // Builds the type only if it is new. Elements of a std::map stay where they are, so placed
    // objects can keep pointers to them while others are added.
    return _types.try_emplace(path, _sources, path.substr(0, slash), path.substr(slash + 1)).first->second;
}

}  // namespace quelora
