#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/objects/ObjectDrawing.h"
#include "maps/records/Category.h"
#include "maps/records/TimePeriode.h"

namespace quelora {

/// The depth bands, from the bottom up.
enum class DepthBand { Terrain, Ground, Flat, Standing, Sky };

/// One placeable object as its two files describe it.
struct ObjectSource {
    ObjectSource(AssetSources& sources, const std::string& period, const std::string& name);

    /// The objects of a period, sorted. Refuses a drawing without facts and facts without a drawing.
    static std::vector<std::string> NamesIn(AssetSources& sources, const std::string& period);

    bool IsBuilding() const { return Drawing.Kind() == ObjectDrawing::Kinds::Building; }
    bool Breaks() const { return Drawing.Kind() == ObjectDrawing::Kinds::Destructible; }
    bool LiesFlat() const { return Band < DepthBand::Standing; }

    std::string Period, Name;
    YamlNode Facts;
    ObjectDrawing Drawing;
    int Id = 0;
    Category ListedUnder = Category::Structures;
    DepthBand Band = DepthBand::Standing;
    bool FitsIndoors = false, Walks = false, IsWater = false, Floats = false;
    std::optional<RigSource> Rig;
    /// Nothing if the object does not answer a tap.
    YamlNode Tap;
};

/// Refuses a name that is none of the periods.
TimePeriode PeriodNamed(const std::string& name, const SourceLine& where);

}  // namespace quelora
