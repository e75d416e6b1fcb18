#pragma once

#include <string>
#include <vector>

#include "maps/records/AnimationTypes.h"
#include "platform/base/Result.h"

namespace quelora {

class RecordFields;

/// The farthest from the origin that a map places anything, and the most that it scales it.
inline constexpr float MAX_MAGNITUDE = 1e6f;

/// `value` held within `MAX_MAGNITUDE`, for the places and scales that the scene's arithmetic carried a little past
/// it or overflowed. What is not a number is 0, as the writer would store it.
float InMapRange(float value);

/// A point of the world, as a map stores it.
struct PositionSave {
    PositionSave() = default;
    PositionSave(float x, float y) : x(x), y(y) {}
    explicit PositionSave(float both) : x(both), y(both) {}

    float x = 0, y = 0;

    void ListFields(RecordFields& field);
    bool operator==(const PositionSave&) const = default;
};

/// One placed object.
struct SaveObjectSpecificData {
    static constexpr int NO_LAYER = -1;
    static constexpr int NO_PARENT = -1;
    /// A walker's path begins at the walker's place. Put into the scene, a walker takes a point nearer than this to its
    /// place for that place, and adds its place as the first point where none is so near.
    static constexpr float NEAREST_TO_START = 0.5f;

    /// A decimal number. Progress files and `ParentObjId` refer to it.
    std::string ObjectName;
    bool IsObjective = false;
    /// The hint.
    std::string TooltipInfo;
    /// The hint is a term, not a finished text.
    bool HasTranslationKey = false;
    PositionSave Location;
    /// A walker's path, in the world.
    std::vector<PositionSave> MovingLocations;
    /// In the world; negative when the object is mirrored.
    float Scale = 1;
    AnimationTypes AnimationType = AnimationTypes::None;
    int SkinIndex = 0;
    /// Stands in for the layer in maps that are older than `DepthLayer`.
    bool IsOnForeground = false;
    int DepthLayer = NO_LAYER;
    /// The name of the building that the object stands in.
    int ParentObjId = NO_PARENT;

    void ListFields(RecordFields& field);
    bool operator==(const SaveObjectSpecificData&) const = default;
};

/// The placed objects of one catalogue template.
struct ObjectSavingInfo {
    int ObjectId = 0;
    std::vector<SaveObjectSpecificData> ObjectData;

    void ListFields(RecordFields& field);
    bool operator==(const ObjectSavingInfo&) const = default;
};

/// A map, be it a local file, a built-in one or the payload of the map service.
struct SaveInfo {
    static constexpr std::size_t MAX_OBJECTS = 20'000;

    std::string LevelName;
    std::vector<ObjectSavingInfo> ObjectsSavingList;
    /// A `TimePeriodeColor`.
    int TimePeriodColor = 0;
    bool HasBeenUploadedToServer = false;

    int CountObjectives() const;

    /// Refuses a map that could not be put into the scene. Every decoded map has passed this.
    Result<> Validate() const;

    /// The same objects with the same hints and looks in the same places and buildings, as the author sees the map:
    /// however the objects are named and listed, and with places and scales that a save and a reload may have moved
    /// by a rounding. The name and the upload mark do not count.
    bool LooksLike(const SaveInfo& other) const;

    void ListFields(RecordFields& field);
    Result<> OnAfterDeserialize() const { return Validate(); }
    bool operator==(const SaveInfo&) const = default;
};

}  // namespace quelora
