/*
 * Puts together what is known of one placeable object from its YAML facts and its SVG drawing, and
 * refuses what does not fit, naming the line. The constructor depends on its order: the facts
 * settle the category, the category settles the defaults of the flags, and the rig is chosen from
 * the flags, the tap and the drawing. The drawing is taken apart last, because that needs the rig.
 */
#include "bake/objects/ObjectSource.h"

#include <algorithm>

namespace quelora {
namespace {

// In the order of `DepthBand`, because the place of a name in this list is cast to the enum.
constexpr std::string_view BAND_NAMES[] = {"terrain", "ground", "flat", "standing", "sky"};
constexpr int IDS_PER_PERIOD = 1000;

// The ids of a period follow from its place in the enum: place 0 has 1001 to 2000, place 1 has
// 2001 to 3000. Moving a period within the enum therefore makes the ids of its objects invalid.
int ReadId(const ObjectSource& object) {
    const YamlNode& id = object.Facts["id"];
    const int first = (int(PeriodNamed(object.Period, id.Where)) + 1) * IDS_PER_PERIOD + 1;
    const int last = first + IDS_PER_PERIOD - 1;
    if (id.Integer() < first || id.Integer() > last) {
        Refuse(id.Where, "the ids of {} run from {} to {}", object.Period, first, last);
    }
    return id.Integer();
}

// Reads `Walks` and `Tap` from the half-built object, so both must be set before the call. An
// object that names no rig but has a tap animation, walks or has bones in its drawing gets the rig
// "Prop".
std::optional<RigSource> ReadRig(AssetSources& sources, const ObjectSource& object) {
    const YamlNode* named = object.Facts.Find("rig");
    const YamlNode* animation = object.Tap.Find("animation");
    if (!named && !animation && !object.Walks && !object.Drawing.HasBones()) return std::nullopt;

    const std::string name = named ? named->Text() : "Prop";
    const SourceLine& where = named ? named->Where : object.Facts.Where;
    if (!sources.Has("rigs/" + name + ".yaml")) Refuse(where, "there is no rig '{}'", name);
    RigSource rig = RigSource::Read(sources, name);
    const auto needClip = [&](const std::string& clip, const SourceLine& line) {
        if (!rig.HasClipFor(clip)) Refuse(line, "the rig {} has no clip '{}'", name, clip);
    };
    // Any rig that is used needs these two, even if only the bones of the drawing asked for one.
    needClip("Idle", where);
    needClip("Selected", where);
    if (object.Walks) needClip("Walk", where);
    if (animation) needClip(animation->Text(), animation->Where);
    return rig;
}

}  // namespace

ObjectSource::ObjectSource(AssetSources& sources, const std::string& period, const std::string& name)
    : Period(period),
      Name(name),
      Facts(sources.ReadYaml(fmt::format("objects/{}/{}.yaml", period, name))),
      Drawing(sources, period, name) {
    Facts.AllowOnly({"id", "category", "band", "indoors", "rig", "walks", "water", "floats", "tap"});
    Id = ReadId(*this);
    ListedUnder = Category(Facts["category"].OneOf(EnumNames(Category())));
    if (const YamlNode* band = Facts.Find("band")) Band = DepthBand(band->OneOf(BAND_NAMES));

    const bool isAlive = ListedUnder == Category::Characters || ListedUnder == Category::Animals;
    const bool isHandy = ListedUnder == Category::SmallProps || ListedUnder == Category::MediumProps;
    // An explicit flag beats the category. Without one, characters and animals walk and fit
    // indoors, while small and medium props only fit indoors.
    FitsIndoors = Facts.FlagOr("indoors", isAlive || isHandy);
    Walks = Facts.FlagOr("walks", isAlive);
    IsWater = Facts.FlagOr("water", false);
    Floats = Facts.FlagOr("floats", false);

    Tap = Facts.Take("tap");
    Tap.AllowOnly({"sounds", "animation", "effect", "offset", "scale"});
    Rig = ReadRig(sources, *this);
    Drawing.TakeApart(Rig);
}

std::vector<std::string> ObjectSource::NamesIn(AssetSources& sources, const std::string& period) {
    const std::string folder = "objects/" + period;
    const auto needPartner = [&](const char* extension, const char* partner) {
        for (const std::string& name : sources.NamesBelow(folder, extension)) {
            const std::string stem = folder + "/" + name;
            if (!sources.Has(stem + partner))
                Refuse(sources.LineOf(stem + extension), "{}{} is missing", name, partner);
        }
    };
    needPartner(".svg", ".yaml");
    needPartner(".yaml", ".svg");
    // Both checks have passed, so a list by either extension would hold the same names.
    return sources.NamesBelow(folder, ".svg");
}

TimePeriode PeriodNamed(const std::string& name, const SourceLine& where) {
    const auto names = EnumNames(TimePeriode());
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) Refuse(where, "there is no period '{}'", name);
    // The position is the value, which holds as long as the enum counts up from 0 without gaps.
    return TimePeriode(found - names.begin());
}

}  // namespace quelora
