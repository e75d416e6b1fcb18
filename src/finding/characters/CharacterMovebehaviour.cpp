/*
 * Walks a character round a closed loop of points, the first of which is its own place.
 * StartSegment measures the way from where the character stands to the current target, OnFrame
 * advances along it, and NextPoint picks the next target and turns the figure. A change to the
 * path or the position must be followed by StartSegment, or the walk goes on from an old start
 * with an old length. Turning overwrites the scale, so the placed one is kept aside until the
 * reset.
 */
#include "finding/characters/CharacterMovebehaviour.h"

#include <algorithm>

#include "finding/characters/AnimationHandler.h"
#include "frame/GameManager.h"
#include "platform/base/Time.h"
#include "platform/scene/Fields.h"

namespace quelora {
namespace {

Vec2 ScaleAround(const SceneObject& object) {
    return object.Parent() ? object.Parent()->WorldScale() : Vec2(1);
}

/// A point so near is taken to be the place itself.
bool IsBeside(Vec2 point, Vec2 start) {
    return Distance(point, start) < CharacterMovebehaviour::NEAREST_TO_START;
}

}  // namespace

REGISTER_COMPONENT(CharacterMovebehaviour);

void CharacterMovebehaviour::Describe(Fields& fields) {
    fields("MoveLocations", MoveLocations);
}

void CharacterMovebehaviour::OnFirstFrame() {
    Characters.emplace_back(this);
    const Vec2 start = Object().Position();
    // Removed before the start goes in, so that the start is not listed twice.
    std::erase_if(MoveLocations, [start](Vec2 point) { return IsBeside(point, start); });
    MoveLocations.insert(MoveLocations.begin(), start);
    StartSegment();
}

void CharacterMovebehaviour::OnFrame() {
    if (!IsWalking()) return;
    // The editor may have taken the target away.
    if (_currentPositionInMoveLocations >= MoveLocations.size()) return NextPoint();

    // A segment without length, as after a reset when the target is the start itself, counts as
    // done at once and avoids a division by zero. Otherwise the step is a share of the length,
    // which keeps the speed even: at speed 2, half a second covers a quarter of 4 units.
    const bool hasLength = _fullDistanceToNextPoint > 0;
    _currentLerpPosition = hasLength ? _currentLerpPosition + MoveSpeed * Time::Delta() / _fullDistanceToNextPoint : 1;
    Object().SetPosition(Lerp(_initialPosition, MoveLocations[_currentPositionInMoveLocations], _currentLerpPosition));
    if (_currentLerpPosition >= 1) NextPoint();
}

void CharacterMovebehaviour::OnDestroy() {
    std::erase(Characters, Ref<CharacterMovebehaviour>(this));
}

bool CharacterMovebehaviour::IsWalking() const {
    return MoveLocations.size() > 1 && GameManager::IsMapPlayed();
}

Vec2 CharacterMovebehaviour::PlacedPosition() const {
    // A kept scale means that the figure has walked and was not reset since. It may then stand
    // anywhere on its path, so the first point answers for it.
    return IsWalking() || _placedScale ? MoveLocations.front() : Object().Position();
}

Vec2 CharacterMovebehaviour::PlacedScale() const {
    return _placedScale.value_or(Object().WorldScale());
}

void CharacterMovebehaviour::ResetToInitialLocation() {
    _currentPositionInMoveLocations = 0;
    if (!MoveLocations.empty()) Object().SetPosition(MoveLocations.front());
    // The kept scale is that of the world, so the parent's is divided out: -1 inside a building
    // mirrored by -1 becomes a local 1.
    if (_placedScale) Object().LocalScale = *std::exchange(_placedScale, std::nullopt) / ScaleAround(Object());
    StartSegment();
}

void CharacterMovebehaviour::UpdatePosition() {
    // The path needs a first entry to hold the place; one entry alone does not make the character
    // walk.
    if (MoveLocations.empty()) MoveLocations.emplace_back();
    MoveLocations.front() = Object().Position();
    StartSegment();
}

bool CharacterMovebehaviour::BeginPathHere() {
    UpdatePosition();
    const Vec2 start = MoveLocations.front();
    // Starts at the second entry, since the first is the start itself and would always count as
    // too near. UpdatePosition has made sure that there is a first.
    const auto tooNear = std::ranges::remove_if(MoveLocations.begin() + 1, MoveLocations.end(),
                                                [start](Vec2 point) { return IsBeside(point, start); });
    if (tooNear.empty()) return false;
    MoveLocations.erase(tooNear.begin(), tooNear.end());
    // Needed again, because the removal may have put another point at the current index.
    StartSegment();
    return true;
}

// Undoes the removal by BeginPathHere: points of the earlier path beside the present place return
// to their old index, or to the end if the path is now shorter. If A was taken from S, A, B, it
// goes back at index 1 of S, B. The points are expected to be absent from the path.
bool CharacterMovebehaviour::GiveBack(const std::vector<Vec2>& earlierPath) {
    UpdatePosition();
    bool gaveBack = false;
    // In the order they stood, so that each finds the points before it in their places.
    for (std::size_t i = 1; i < earlierPath.size(); ++i) {
        if (!IsBeside(earlierPath[i], MoveLocations.front())) continue;
        MoveLocations.insert(MoveLocations.begin() + static_cast<std::ptrdiff_t>(std::min(i, MoveLocations.size())),
                             earlierPath[i]);
        gaveBack = true;
    }
    if (gaveBack) StartSegment();
    return gaveBack;
}

void CharacterMovebehaviour::NextPoint() {
    if (MoveLocations.empty()) return;
    // Wraps to the start, so after the last point the character walks home and begins anew.
    if (++_currentPositionInMoveLocations >= MoveLocations.size()) _currentPositionInMoveLocations = 0;
    StartSegment();
    FaceTarget();
}

void CharacterMovebehaviour::StartSegment() {
    _initialPosition = Object().Position();
    _currentLerpPosition = 0;
    // OnFrame catches such an index too and moves on before it uses the length.
    if (_currentPositionInMoveLocations >= MoveLocations.size()) return;
    _fullDistanceToNextPoint = Distance(_initialPosition, MoveLocations[_currentPositionInMoveLocations]);
}

void CharacterMovebehaviour::FaceTarget() {
    auto* animation = GetComponent<AnimationHandler>();
    if (!animation) return;
    // Kept only the first time, before the turn below replaces the scale; a later call would keep
    // a scale that is already turned.
    if (!_placedScale) _placedScale = Object().WorldScale();
    const bool goesLeft = _initialPosition.x > MoveLocations[_currentPositionInMoveLocations].x;
    const bool isInMirroredBuilding = ScaleAround(Object()).x < 0;
    // A mirrored parent flips the figure once more, so the direction is swapped there: a target to
    // the left gives -1, which the mirror shows as facing left.
    animation->MoveToDirection(goesLeft != isInMirroredBuilding ? 1 : -1);
}

}  // namespace quelora
