/*
 * Bakes the objects of one period into templates, sprites and icons. Constructing an ObjectBaker
 * does all the work for one object: building its template also draws its pictures, which fills
 * Sprites and Icon on the way. BakeObjects constructs the bakers through InParallel, each in its
 * own slot, and then merges them one after another in the order of the names. Thus neither the
 * atlases nor the refusal of a doubled id depends on which baker finishes first.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "bake/Steps.h"
#include "bake/job/BakeJob.h"
#include "bake/job/Parallel.h"
#include "bake/objects/ObjectSource.h"
#include "bake/objects/Outline.h"
#include "bake/pictures/AtlasWriter.h"
#include "bake/pictures/Painter.h"

namespace quelora {
namespace {

using Json = nlohmann::ordered_json;
using Piece = ObjectDrawing::Piece;

/// Pixels to the world unit. Terrain and ground are large and have no fine lines.
constexpr float OBJECT_DENSITY = 200, GROUND_DENSITY = 100;
constexpr int ICON_SIZE = 192, ICON_MARGIN = 6;
constexpr float ICON_DENSITY = 2;
constexpr double EFFECT_SECONDS = 1.2;

// Returns a double because a float widened for JSON would show its error: 0.1f would be written as
// 0.10000000149011612.
double Rounded(float value) {
    constexpr double STEPS = 1000;
    return std::round(value * STEPS) / STEPS;
}

// Two numbers in braces become a JSON array; the library makes an object only of pairs that begin
// with a string.
Json ToJson(Vec2 point) {
    return {Rounded(point.x), Rounded(point.y)};
}

Json ToJson(const Outline& outline) {
    Json paths = Json::array();
    for (const auto& polygon : outline) {
        Json& path = paths.emplace_back();
        for (const Vec2 corner : polygon) path.push_back(ToJson(corner));
    }
    return paths;
}

/// Makes the template and the pictures of one object.
class ObjectBaker {
public:
    ObjectBaker(BakeJob& job, const std::string& period, const std::string& name)
        : Object(job.Sources, period, name), _job(job) {
        _job.NeedTerm(Object.Facts.Where, fmt::format("Items_{}/{}", period, name));
        _job.WriteJson(Resource(), Template());
        _job.WriteJson(".sources/" + Resource(), {{"", Object.Facts.Where.Text()}});
    }

    std::string Resource() const { return fmt::format("LevelEditorObjects/{}/{}", Object.Period, Object.Name); }

    ObjectSource Object;
    // Filled by AddSprite while the constructor runs, and moved out by BakeObjects.
    std::vector<AtlasEntry> Sprites;
    AtlasEntry Icon;

private:
    Json Template() {
        Json root{{"name", Object.Name}, {"SortingGroup", Json::object()}};
        // The category is written by name but the band as its number, so renumbering DepthBand
        // changes the templates.
        root["UniqueIdentificationComponent"] = {{"IdentificationNumber", Object.Id},
                                                 {"CurrentTimePeriode", Object.Period},
                                                 {"CurrentCategory", EnumNames(Category())[int(Object.ListedUnder)]},
                                                 {"UIImage", Object.Period + "Icons/" + Object.Name},
                                                 {"CanBePlacedInBuilding", Object.FitsIndoors},
                                                 {"SortOrderOffset", int(Object.Band)}};
        for (const char* component : {"ClickAndDrag", "ScaleObject", "SelectedObject"})
            root[component] = Json::object();
        if (Object.Walks) root["CharacterMovebehaviour"] = Json::object();
        if (Object.Rig) root["AnimationHandler"] = Json::object();
        AddInteraction(root);
        for (const Piece& piece : Object.Drawing.Pieces()) root["children"].push_back(Child(piece));
        return root;
    }

    // Writes at most one component: being a building comes before being breakable, and that before
    // having a tap. The reactions go into whichever it is, even if there are none for the first
    // two.
    void AddInteraction(Json& root) {
        Json fields = Reactions();
        if (Object.IsBuilding()) {
            // These are the piece names that ObjectDrawing makes from the groups 'outside' and
            // 'inside'.
            fields["ForegroundObjects"] = Json::array({"Outside"});
            fields["BackgroundObjects"] = Json::array({"Inside"});
            root["InteractableBuilding"] = fields;
        } else if (Object.Breaks()) {
            fields["DestructableOnClick"] = true;
            for (const Piece& stage : Object.Drawing.Pieces()) fields["ObjectsToSpawnOnOrder"].push_back(stage.Name);
            root["InteractableDestructible"] = fields;
        } else if (!Object.Tap.IsNothing()) {
            root["InteractableObject"] = fields;
        }
    }

    Json Reactions() {
        const YamlNode& tap = Object.Tap;
        Json fields = Json::object();
        if (const YamlNode* animation = tap.Find("animation")) {
            fields["PlaysAnimationOnClick"] = true;
            fields["AnimationToTrigger"] = animation->Text();
        }
        for (const YamlNode& sound : tap.ElementsOf("sounds")) {
            // Set along with each sound, so the flag is missing when there are none.
            fields["PlaysSoundOnClick"] = true;
            fields["SoundsToPlay"].push_back(Needed("Sound/Effects/", sound));
        }
        if (const YamlNode* effect = tap.Find("effect")) {
            fields.update({{"PlayEffectOnClick", true},
                           {"PlayFreshEffectEveryClick", true},
                           {"ActiveTime", EFFECT_SECONDS},
                           {"EffectToPlay", Needed("Effects/", *effect)},
                           {"FxScale", Rounded(tap.NumberOr("scale", 1))},
                           {"SpawnOffset", ToJson(tap.PointOr("offset", Vec2(0)))}});
        }
        return fields;
    }

    // Reports the resource to the job together with the line that asks for it, and returns the
    // same path for the template.
    std::string Needed(const std::string& folder, const YamlNode& name) {
        _job.NeedResource(name.Where, folder + name.Text());
        return folder + name.Text();
    }

    Json Child(const Piece& piece) {
        const Outline collider = ColliderOf(Object.Drawing, piece);
        Json child{{"name", piece.Name}};
        // Compares addresses, so `piece` must be an element of Pieces() and not a copy. Only the
        // first piece gives the icon and starts active.
        if (&piece == &Object.Drawing.Pieces().front()) {
            DrawIcon(piece, BoundsOf(collider));
        } else {
            child["active"] = false;
        }
        child["PolygonCollider"] = {{"Paths", ToJson(collider)}};
        // A rigged piece has a sprite for each slot that shows something, an unrigged one a single
        // sprite for all its shapes.
        if (Object.Rig) {
            child["Skeleton"] = {{"Rig", "Rigs/" + Object.Rig->Name}, {"Clip", "Idle"}, {"Shape", Shape(piece)}};
        } else {
            child["SpriteRenderer"] = {{"Sprite", AddSprite(SpriteName(piece), Object.Drawing.Draw(piece, Density()))}};
        }
        return child;
    }

    Json Shape(const Piece& piece) {
        Json bones, slots;
        // Slots refer to bones by index, so the bones must be written in the order of the list.
        for (const ObjectDrawing::Joint& bone : piece.Bones) {
            bones.push_back({{"Name", bone.Name}, {"Parent", bone.Parent}, {"Pivot", ToJson(bone.Pivot)}});
        }
        for (const ObjectDrawing::Slot& slot : piece.Slots) {
            Bitmap picture = Object.Drawing.Draw(piece, slot, Density());
            if (picture.IsEmpty()) continue;
            // Counts the slots written so far, so an empty picture leaves no gap in the numbers.
            // The first is 0, as a null JSON value has size 0.
            const std::string name = fmt::format("{}.{}", SpriteName(piece), slots.size());
            slots.push_back({{"Sprite", AddSprite(name, std::move(picture))}, {"Bone", slot.Bone}});
        }
        return {{"Bones", bones}, {"Slots", slots}};
    }

    float Density() const { return Object.Band < DepthBand::Flat ? GROUND_DENSITY : OBJECT_DENSITY; }

    // An undivided drawing has one piece, 'Body', whose sprite takes the object's plain name; the
    // first stage of a Vase becomes Vase.Stage0.
    std::string SpriteName(const Piece& piece) const {
        return piece.Name == "Body" ? Object.Name : Object.Name + "." + piece.Name;
    }

    std::string AddSprite(const std::string& name, Bitmap picture) {
        Sprites.push_back({name, std::move(picture)});
        return Object.Period + "/" + name;
    }

    void DrawIcon(const Piece& piece, const Rect& bounds) {
        // The longer side of the collider fills the 180 pixels between the margins: 3 by 2 units
        // gives 60 pixels to the unit. The bounds must therefore have some size.
        const float density = (ICON_SIZE - 2 * ICON_MARGIN) / std::max(bounds.Width(), bounds.Height());
        const Bitmap picture = Object.Drawing.Draw(piece, density, ObjectDrawing::Shadow::Without);
        Icon = {Object.Name, Bitmap(ICON_SIZE, ICON_SIZE)};
        Painter(Icon.Picture).Paste(picture, Vec2(ICON_SIZE / 2.0f));
        Icon.Picture.Pivot = Vec2(ICON_SIZE / 2.0f);
        Icon.Picture.Density = ICON_DENSITY;
    }

    BakeJob& _job;
};

}  // namespace

void BakeObjects(BakeJob& job, const std::string& period) {
    const std::vector<std::string> names = ObjectSource::NamesIn(job.Sources, period);
    // The list has its full length beforehand, so no baker is moved while others are being made.
    std::vector<std::optional<ObjectBaker>> baked(names.size());
    InParallel(names.size(), [&](std::size_t i) { baked[i].emplace(job, period, names[i]); });

    std::map<int, std::string> owners;
    std::vector<AtlasEntry> sprites, icons;
    std::string templates;
    Json byId = Json::object();
    for (std::optional<ObjectBaker>& one : baked) {
        // If the id is taken, the first owner stays in the map, and the message names it.
        const auto [owner, isNew] = owners.emplace(one->Object.Id, one->Object.Name);
        if (!isNew) Refuse(one->Object.Facts["id"].Where, "the id {} is taken by {}", owner->first, owner->second);
        std::ranges::move(one->Sprites, std::back_inserter(sprites));
        icons.push_back(std::move(one->Icon));
        templates += one->Resource() + "\n";
        byId[std::to_string(one->Object.Id)] = one->Resource();
    }
    WriteAtlas(job, period, sprites);
    WriteAtlas(job, period + "Icons", icons);
    job.Write(".templates/" + period, templates);
    job.WriteJson("ObjectIds/" + period, byId);
}

}  // namespace quelora
