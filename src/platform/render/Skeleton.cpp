/*
 * Poses a tree of bones from a rig's clips and draws pictures on them. Playing a clip notes when
 * it began on the skeleton's own clock, and drawing samples that clip at the present clock,
 * blending from the previous one for a moment. Poses are then combined from parent to child, which
 * relies on the bone order checked when the shape is read.
 */
#include "platform/render/Skeleton.h"

#include <cmath>

#include "platform/base/Time.h"
#include "platform/render/SpriteBatch.h"
#include "platform/scene/DataAsset.h"

namespace quelora {
namespace {

constexpr float EASING_SECONDS = 0.15f;
/// Rising smoke and hops go furthest.
constexpr float REACH_OF_CLIPS = 1;

BonePose Blend(const BonePose& from, const BonePose& to, float share) {
    // Turns the short way round: from 350 to 10 degrees the remainder of -340 is 20, so the blend
    // runs from 350 to 370.
    const float shortestTurn = std::remainder(to.Rotation - from.Rotation, 360.0f);
    return {Lerp(from.Offset, to.Offset, share), from.Rotation + shortestTurn * share,
            Lerp(from.Scale, to.Scale, share), Lerp(from.Alpha, to.Alpha, share)};
}

}  // namespace

REGISTER_COMPONENT(Skeleton);

void Skeleton::Bone::Describe(Fields& fields) {
    fields("Name", Name)("Parent", Parent)("Pivot", Pivot);
}

void Skeleton::Slot::Describe(Fields& fields) {
    fields("Sprite", Picture)("Bone", BoneIndex);
}

Skeleton::Shape Skeleton::Shape::FromData(const DataNode& node) {
    Shape shape;
    Fields()("Bones", shape.Bones)("Slots", shape.Slots).Read(node, nullptr);

    bool isSound = true;
    int bones = 0;
    // A parent must come earlier in the list, since drawing looks up its finished pose: the third
    // bone may name only -1, 0 or 1. If the first test fails, the count is not raised, but the
    // shape is already rejected by then.
    for (const Bone& bone : shape.Bones) isSound &= bone.Parent >= -1 && bone.Parent < bones++;
    if (!shape.Slots.empty()) shape.Bounds = shape.Slots.front().Picture.Bounds();
    for (const Slot& slot : shape.Slots) {
        isSound &= slot.BoneIndex >= -1 && slot.BoneIndex < bones;
        shape.Bounds = shape.Bounds.Union(slot.Picture.Bounds());
    }
    if (isSound) return shape;
    node.Fail("a bone or a slot hangs on a bone that is not listed before it");
    // An empty shape has no indices that could point outside the list of poses.
    return {};
}

Skeleton::RigField Skeleton::RigField::FromData(const DataNode& node) {
    auto rig = LoadDataAsset<Rig>(node.AsString());
    if (!rig) node.Fail("unknown rig " + node.AsString());
    return {std::move(rig)};
}

void Skeleton::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("Rig", _rig)("Clip", _clipName)("Shape", _shape);
}

void Skeleton::OnCreate() {
    Renderer::OnCreate();
    _settledAt = Time::Now();
    // The name from the data is taken out first, because Play ignores a clip that already counts
    // as current. If the rig lacks it, the name stays empty.
    Play(std::exchange(_clipName, {}));
}

std::vector<std::string> Skeleton::ClipNames() const {
    std::vector<std::string> names;
    if (!_rig.Loaded) return names;
    for (const auto& [name, clip] : _rig.Loaded->Clips) names.push_back(name);
    return names;
}

void Skeleton::Play(const std::string& clipName) {
    if (clipName == _clipName || !_rig.Loaded || !_rig.Loaded->Clips.contains(clipName)) return;
    const Clip& clip = _rig.Loaded->Clips.at(clipName);
    _clipName = clipName;
    // The old clip is kept whole, so it goes on moving while it fades out. Tracks are then added
    // in bone order, as sampling finds them by bone index; they point into the rig that `_rig`
    // keeps alive.
    _previous = std::exchange(_current, {clip.Duration, Clock()});
    for (const Bone& bone : _shape->Bones) {
        const auto track = clip.Tracks.find(bone.Name);
        _current.Tracks.push_back(track == clip.Tracks.end() ? nullptr : &track->second);
    }
}

void Skeleton::Clear() {
    _clipName.clear();
    _current = _previous = {};
}

void Skeleton::SetTimeScale(float timeScale) {
    // Time passed so far must be banked at the old rate. After 10 seconds at scale 1, a change to
    // 2 would otherwise make the clock jump from 10 to 20.
    SettleClock();
    _timeScale = timeScale;
}

void Skeleton::SetFrozen(bool isFrozen) {
    SettleClock();
    _isFrozen = isFrozen;
}

double Skeleton::Clock() const {
    return _settledClock + (_isFrozen ? 0 : (Time::Now() - _settledAt) * _timeScale);
}

void Skeleton::SettleClock() {
    // The clock is read before `_settledAt` moves, as it still counts from the old moment.
    _settledClock = Clock();
    _settledAt = Time::Now();
}

float Skeleton::Leeway() const {
    return REACH_OF_CLIPS;
}

BonePose Skeleton::Playback::Sample(std::size_t bone, double clock) const {
    // A playback without a clip has duration 0 and no tracks, so the duration must be tested
    // before the track is looked up.
    return Duration > 0 && Tracks[bone] ? Tracks[bone]->Sample((clock - StartedAt) / Duration) : BonePose();
}

BonePose Skeleton::PoseOf(std::size_t bone, double clock) const {
    const BonePose pose = _current.Sample(bone, clock);
    // With 0.06 seconds gone, the share is 0.4. A clip that follows none, at the start or after
    // Clear, sets in at once.
    const auto eased = static_cast<float>(clock - _current.StartedAt) / EASING_SECONDS;
    return eased < 1 && _previous.Duration > 0 ? Blend(_previous.Sample(bone, clock), pose, eased) : pose;
}

void Skeleton::DrawAt(SpriteBatch& batch, const Affine& place, quelora::Color tint) const {
    struct Posed {
        Affine Place;
        float Alpha;
    };
    // The object itself comes first, as bone -1.
    std::vector<Posed> posed;
    posed.reserve(_shape->Bones.size() + 1);
    posed.push_back({place, tint.a});

    const double clock = Clock();
    for (std::size_t i = 0; i < _shape->Bones.size(); ++i) {
        const Bone& bone = _shape->Bones[i];
        const BonePose pose = PoseOf(i, clock);
        // Moves the pivot to the origin, scales and turns there, then moves it back with the
        // offset added. In the setup pose this changes nothing.
        const Affine aboutJoint =
            Affine::From(bone.Pivot + pose.Offset, pose.Rotation, pose.Scale) * Affine{.Origin = -bone.Pivot};
        // Entry 0 is the object, so bone n is at n + 1. Alpha multiplies down the tree: a tint of
        // 0.5 and a bone at 0.8 give 0.4.
        const Posed& parent = posed[bone.Parent + 1];
        posed.push_back({parent.Place * aboutJoint, parent.Alpha * pose.Alpha});
    }
    for (const Slot& slot : _shape->Slots) {
        const Posed& bone = posed[slot.BoneIndex + 1];
        batch.Draw(slot.Picture, bone.Place, tint.WithAlpha(bone.Alpha));
    }
}

}  // namespace quelora
