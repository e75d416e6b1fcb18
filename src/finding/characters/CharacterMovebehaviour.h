#pragma once

#include <optional>
#include <vector>

#include "maps/records/SaveInfo.h"
#include "platform/scene/Component.h"

namespace quelora {

/// Walks a placed character round its path while a map is played, facing the way it goes.
class CharacterMovebehaviour : public Component {
public:
    /// On the first frame, a point nearer than this to where the character is placed is taken to be that place.
    static constexpr float NEAREST_TO_START = SaveObjectSpecificData::NEAREST_TO_START;

    /// Every character that has had its first frame.
    static inline auto& Characters = RunState<std::vector<Ref<CharacterMovebehaviour>>>();

    /// World units a second.
    float MoveSpeed = 0.5f;
    /// A closed loop in the world. From the first frame on, point 0 is where the character was placed.
    std::vector<Vec2> MoveLocations;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// It has somewhere to go, and a map is being played.
    bool IsWalking() const;
    /// Where the author put it and its world scale then, wherever it has walked since.
    Vec2 PlacedPosition() const;
    Vec2 PlacedScale() const;
    /// Back to point 0, with the size and the facing that it was placed with.
    void ResetToInitialLocation();
    /// Makes where it stands point 0.
    void UpdatePosition();
    /// Makes where it stands point 0, and takes away the points that the first frame would take for that place: where
    /// the character is put down or its building scaled, so that the map shows what it will when it is loaded. Says
    /// whether a point went.
    bool BeginPathHere();
    /// Puts back, each at its place in `earlierPath`, the points of it that `BeginPathHere` would take where the
    /// character stands now. Says whether a point came back.
    bool GiveBack(const std::vector<Vec2>& earlierPath);
    void NextPoint();

private:
    void StartSegment();
    void FaceTarget();

    /// The point that it walks to.
    std::size_t _currentPositionInMoveLocations = 0;
    Vec2 _initialPosition{0};
    float _fullDistanceToNextPoint = 0;
    /// The share of the segment that lies behind it.
    float _currentLerpPosition = 0;
    /// In the world. Kept from its first turn, so that a test play does not change the map.
    std::optional<Vec2> _placedScale;
};

}  // namespace quelora
