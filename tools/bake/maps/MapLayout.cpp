/*
 * Turns entries into placed objects. PlaceAll sorts entries by verb, PlaceOne settles choice,
 * flip, size and layer for one place, and PlaceNamed adds the object or goes back to PlaceAll for
 * a group or a building's inside. Scatter is put off until all else is placed, because it has to
 * find room between the rest. These steps share one growing layout, so objects are remembered by
 * index, not by pointer.
 */
#include "bake/maps/MapLayout.h"

#include <algorithm>
#include <glm/common.hpp>

#include "bake/maps/Patterns.h"
#include "bake/maps/Scatter.h"

namespace quelora {
namespace {

using Verbs = MapEntry::Verbs;

constexpr int MAX_GROUP_DEPTH = 16, TRIES_PER_SCATTERED = 400;
/// Shares of an object's size: the steps at which pieces join without a gap or a scalloped edge.
constexpr float TRAIL_STEP = 0.45f, FILL_STEP = 0.6f;
/// Standing things take up less ground in depth than in width.
constexpr float DEPTH_PER_WIDTH = 0.5f;
constexpr float LEAST_STEP = 0.1f;

/// What the group or the building around an entry hands down to it.
struct Frame {
    Vec2 Origin{0};
    float Scale = 1;
    int Layer = 0, Building = PlacedObject::OUTDOORS, Depth = 0;
    bool Anywhere = false, IsScattered = false;

    // A negative scale mirrors, which must turn x around but leave y alone. From origin 10,2 with
    // scale -2, the place 1,3 comes to 8,8.
    Vec2 ToWorld(Vec2 place) const { return Origin + place * Vec2(Scale, std::abs(Scale)); }
};

/// An entry at work, in one of the places where its group is used.
struct Task {
    // The dice depend on the line and on the origin of its group, so two uses of a group differ
    // while each bake repeats them. Other lines have no influence on them.
    Task(const MapEntry& entry, const Frame& frame)
        : Entry(&entry),
          Around(frame),
          Chance(fmt::format("{} {:.2f} {:.2f}", entry.Text, frame.Origin.x, frame.Origin.y)) {}

    const MapEntry* Entry;
    Frame Around;
    Dice Chance;
    std::size_t Done = 0;
};

class Planner {
public:
    explicit Planner(MapSource& map) : _map(map) {}

    MapLayout Lay(const std::vector<MapEntry>& entries) {
        PlaceAll(entries, {});
        // A scattered group may bring scatter of its own, which joins the end of the list.
        for (std::size_t i = 0; i < _scatter.size(); ++i) Scatter(_scatter[i]);
        return std::move(_layout);
    }

private:
    void PlaceAll(const std::vector<MapEntry>& entries, const Frame& frame) {
        for (const MapEntry& entry : entries) {
            // Each group or building on the way down adds one to the depth, so a group that
            // contains itself ends here instead of recursing forever.
            if (frame.Depth > MAX_GROUP_DEPTH) Refuse(entry.Where, "a group contains itself");
            Task task(entry, frame);
            if (entry.Verb == Verbs::Single) {
                PlaceOne(task, entry.Places.front());
            } else if (entry.Verb != Verbs::Scatter) {
                PlacePattern(task);
            } else if (frame.Building == PlacedObject::OUTDOORS) {
                _scatter.push_back(task);
            } else {
                Refuse(entry.Where, "nothing can be scattered inside a building");
            }
        }
    }

    void PlacePattern(Task& task) {
        const MapEntry& entry = *task.Entry;
        const Rect shake{Vec2(-entry.Jitter), Vec2(entry.Jitter)};
        // Done counts the pieces so far, which is what lets "turns" go through the choices in
        // order.
        for (const Vec2 place : PatternOf(entry, entry.Step ? *entry.Step : NaturalStep(task))) {
            PlaceOne(task, place + task.Chance.Within(shake));
            ++task.Done;
        }
    }

    // Lays out the first choice alone, with a planner of its own, and measures it, so the real
    // layout is not touched. The bare entry carries only the line for messages, and the depth is
    // handed on so that a group containing itself is still caught.
    Vec2 NaturalStep(const Task& task) {
        const MapEntry& entry = *task.Entry;
        Planner trial(_map);
        trial.PlaceNamed(entry.Choices.front(), {entry.Where}, {.Depth = task.Around.Depth});
        const std::vector<PlacedObject>& sample = trial._layout.Objects;
        Vec2 size = BoundsOf(sample).Size() * entry.LeastScale;
        // An upright object 1.2 wide and 2 high counts as min(2, 1.2) * 0.5 = 0.6 deep. A row then
        // steps by 1.2 and 0.6, a fill by 0.72 and 0.36.
        if (sample.size() == 1 && !sample[0].Type->LiesFlat()) size.y = std::min(size.y, size.x) * DEPTH_PER_WIDTH;
        const float share = entry.Verb == Verbs::Trail ? TRAIL_STEP : entry.Verb == Verbs::Fill ? FILL_STEP : 1;
        return glm::max(size * share, LEAST_STEP);
    }

    // Takes a copy, because the list of tasks may grow while this one is at work and would move
    // its elements.
    void Scatter(Task task) {
        const MapEntry& entry = *task.Entry;
        for (const std::string& ground : entry.On) {
            // Looked up only to refuse a misspelt name at once.
            if (ground != "any") _map.TypeNamed(ground, entry.Where);
        }
        const MapArea area(entry);
        const Rect bounds = area.Bounds();
        const Fertility fertility(task.Chance, entry.Clump);
        task.Around.IsScattered = true;
        // A count of 10 gets 4000 tries, so a crowded area ends in a warning and not in an endless
        // loop.
        for (int tries = entry.Count * TRIES_PER_SCATTERED; tries > 0 && int(task.Done) < entry.Count; --tries) {
            const Vec2 place = task.Chance.Within(bounds);
            const bool takesRoot = task.Chance.Between(0, 1) < fertility.At(place);
            if (takesRoot && area.Contains(place) && TryToPlace(task, place)) ++task.Done;
        }
        if (int(task.Done) == entry.Count) return;
        _layout.Warnings.push_back(
            fmt::format("{}: there is room for only {} of {}", entry.Where.Text(), task.Done, entry.Count));
    }

    // Places the choice for real and takes it back if it does not fit. Everything that was added
    // must go: the objects, and the scatter that a group has queued. The dice are not turned back,
    // so the next try differs.
    bool TryToPlace(Task& task, Vec2 place) {
        std::vector<PlacedObject>& objects = _layout.Objects;
        const std::size_t objectsBefore = objects.size(), scatterBefore = _scatter.size();
        PlaceOne(task, place);
        const auto fits = [&](const PlacedObject& added) {
            // Only what stood there before is compared, so members of one group may touch. What is
            // indoors passes, as its building is checked.
            return added.IsIndoors() || HasRoom(added, *task.Entry, {objects.data(), objectsBefore});
        };
        if (std::all_of(objects.begin() + objectsBefore, objects.end(), fits)) return true;
        objects.resize(objectsBefore);
        _scatter.erase(_scatter.begin() + scatterBefore, _scatter.end());
        return false;
    }

    void PlaceOne(Task& task, Vec2 place) {
        const MapEntry& entry = *task.Entry;
        const std::size_t choices = entry.Choices.size();
        const std::string& name = entry.Choices[entry.Turns ? task.Done % choices : task.Chance.Below(choices)];
        const bool flips =
            entry.Flip == MapEntry::Flips::Random ? task.Chance.Below(2) == 0 : entry.Flip == MapEntry::Flips::Yes;

        Frame frame = task.Around;
        // The origin comes first, since the place is measured in the scale of the surroundings,
        // not in the object's own.
        frame.Origin = frame.ToWorld(place);
        frame.Scale *= task.Chance.Between(entry.LeastScale, entry.MostScale) * (flips ? -1 : 1);
        // Layers add up through groups, but must stay below LAYERS, or the object would slip into
        // the next depth band.
        frame.Layer = std::min(frame.Layer + entry.Layer, PlacedObject::LAYERS - 1);
        frame.Anywhere |= entry.Anywhere;
        // This is where the object will be added; GivePath needs it afterwards.
        const std::size_t index = _layout.Objects.size();
        PlaceNamed(name, entry, frame);
        if (entry.Verb == Verbs::Single && entry.Places.size() > 1) GivePath(task, name, index);
    }

    void PlaceNamed(const std::string& name, const MapEntry& entry, Frame frame) {
        ++frame.Depth;
        if (const auto group = _map.Groups.find(name); group != _map.Groups.end()) {
            if (!entry.Hint.empty() || !entry.Inside.empty()) Refuse(entry.Where, "a group has no hint and no inside");
            return PlaceAll(group->second, frame);
        }
        const ObjectType& type = _map.TypeNamed(name, entry.Where);
        if (!entry.Inside.empty() && !type.IsBuilding()) Refuse(entry.Where, "{} does not open", name);
        Add(type, entry, frame);
        // What stands inside refers to the object just added, and also takes over its origin,
        // scale and mirroring.
        frame.Building = int(_layout.Objects.size()) - 1;
        PlaceAll(entry.Inside, frame);
    }

    void Add(const ObjectType& type, const MapEntry& entry, const Frame& frame) {
        std::vector<PlacedObject>& objects = _layout.Objects;
        if (objects.size() == PlacedObject::MOST_IN_A_MAP) {
            Refuse(entry.Where, "a map holds at most {} objects", PlacedObject::MOST_IN_A_MAP);
        }
        int layer = int(type.Band) * PlacedObject::LAYERS + frame.Layer;
        if (frame.Building != PlacedObject::OUTDOORS) {
            if (type.IsBuilding()) Refuse(entry.Where, "a building cannot stand in another");
            // The game raises whatever a building adopts to the building's layer.
            layer = std::max(layer, objects[frame.Building].DepthLayer);
        }
        objects.push_back({&type, entry.Where, frame.Origin, frame.Scale, layer, frame.Building, frame.Anywhere,
                           frame.IsScattered, entry.Hint});
    }

    void GivePath(const Task& task, const std::string& name, std::size_t index) {
        const MapEntry& entry = *task.Entry;
        // Groups are ruled out first, because an empty one adds nothing and there would be no
        // object at this index.
        if (_map.Groups.contains(name) || !_layout.Objects[index].Type->Walks) {
            Refuse(entry.Where, "{} does not walk, so it takes one place", name);
        }
        PlacedObject& walker = _layout.Objects[index];
        // The path uses the surrounding frame, as the object's own origin has already moved to the
        // first place. Places A and B give the path A, B, A, a closed round.
        for (const Vec2 place : entry.Places) walker.Path.push_back(task.Around.ToWorld(place));
        walker.Path.push_back(walker.Position);
        // The game would snap it to its natural size at its first turn.
        walker.Scale = std::copysign(1.0f, walker.Scale);
    }

    MapSource& _map;
    MapLayout _layout;
    std::vector<Task> _scatter;
};

}  // namespace

MapLayout MapLayout::Of(MapSource& map, const std::vector<MapEntry>& entries) {
    return Planner(map).Lay(entries);
}

}  // namespace quelora
