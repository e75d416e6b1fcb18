#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/maps/MapEntry.h"
#include "bake/maps/PlacedObject.h"
#include "maps/records/TimePeriodeColor.h"

namespace quelora {

/// One file of maps/, and the objects that it names, which are read as they are first needed.
class MapSource {
public:
    /// `name` is "<Folder>/<Name>".
    MapSource(AssetSources& sources, const std::string& name);

    /// Where the map `name` is among the sources, and among the baked resources.
    static std::string SourceOf(const std::string& name) { return "maps/" + name + ".yaml"; }
    static std::string ResourceOf(const std::string& name) { return "SaveLoad/SaveFiles/" + name; }
    static std::string FileNameOf(const std::string& name) { return name.substr(name.rfind('/') + 1); }

    /// The object "Name" or "Period/Name"; it lasts as long as this does.
    const ObjectType& TypeNamed(const std::string& name, const SourceLine& where);
    std::uint32_t GroundColor() const { return BACKGROUND_COLORS[int(Ground)]; }

    SourceLine Where;
    TimePeriodeColor Ground = TimePeriodeColor::Color1;
    Vec2 Camera{0};
    std::map<std::string, std::vector<MapEntry>> Groups;
    std::vector<MapEntry> Objects, Diorama;

private:
    AssetSources& _sources;
    std::string _period;
    std::map<std::string, ObjectType> _types;
};

}  // namespace quelora
