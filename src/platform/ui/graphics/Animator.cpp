/*
 * Plays one named clip at a time by turning elapsed time into a progress from 0 to 1 and sampling
 * the channels there. `SetTrigger` restarts the clock and poses the start at once, `OnFrame`
 * advances it and hands over to the next clip, and `Pose` writes to the nodes. Movement is
 * relative: a pose first takes back the shifts of the one before, across clips too, while scale,
 * rotation and alpha are overwritten.
 */
#include "platform/ui/graphics/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/scene/Fields.h"
#include "platform/ui/graphics/CanvasGroup.h"
#include "platform/ui/graphics/Graphic.h"

namespace quelora {

REGISTER_COMPONENT(Animator);

namespace {

float Sample(const std::vector<float>& values, float progress, bool linear) {
    if (values.empty()) return 0;
    // Three values stand at 0, 0.5 and 1, so a progress of 0.25 gives place 0.5, halfway between
    // the first two.
    const float place = progress * static_cast<float>(values.size() - 1);
    const auto index = static_cast<size_t>(place);
    // At progress 1 there is no next value to blend with; a single value always ends here.
    if (index + 1 >= values.size()) return values.back();
    const float t = place - static_cast<float>(index);
    // The easing starts and stops gently: a `t` of 0.25 becomes about 0.156.
    return Lerp(values[index], values[index + 1], linear ? t : t * t * (3 - 2 * t));
}

void SetAlpha(const SceneObject& object, float alpha) {
    if (auto* group = object.GetComponent<CanvasGroup>()) {
        group->Alpha = alpha;
    } else if (auto* graphic = object.GetComponent<Graphic>()) {
        graphic->Color.a = alpha;
    }
}

}  // namespace

void Animator::Track::Describe(Fields& fields) {
    fields("Target", Target)("X", X)("Y", Y)("Scale", Scale)("Rotate", Rotate)("Alpha", Alpha)("Linear", Linear);
}

void Animator::Clip::Describe(Fields& fields) {
    fields("Duration", Duration)("Loop", Loop)("Next", Next)("Tracks", Tracks);
}

void Animator::Describe(Fields& fields) {
    fields("Clips", Clips)("AutoPlay", AutoPlay);
}

void Animator::OnEnable() {
    if (!AutoPlay.empty()) SetTrigger(AutoPlay);
}

void Animator::SetTrigger(const std::string& clip) {
    const auto found = Clips.find(clip);
    if (found == Clips.end()) return Log::Warning("{} has no clip {}", Object().Path(), clip);
    _playing = clip;
    _elapsed = 0;
    Pose(found->second, 0);
}

void Animator::OnFrame() {
    const auto found = Clips.find(_playing);
    if (found == Clips.end()) return;
    const Clip& clip = found->second;

    _elapsed += Time::Delta();
    // Keeps the time that ran past the end, so that a loop does not drift. A loop without a
    // duration ends like any other clip.
    if (clip.Loop && clip.Duration > 0) _elapsed = std::fmod(_elapsed, clip.Duration);
    if (_elapsed < clip.Duration) return Pose(clip, _elapsed / clip.Duration);

    Pose(clip, 1);
    // Has to come before the trigger, which sets the name again. If the next clip does not exist,
    // the name stays empty and nothing plays on.
    _playing.clear();
    if (!clip.Next.empty()) SetTrigger(clip.Next);
}

void Animator::Pose(const Clip& clip, float progress) {
    // Subtracts the shift instead of restoring a stored position, so that moves by other code
    // survive: a node at 10, shifted by 5 and then moved to 18, returns to 13.
    for (const auto& [target, by] : std::exchange(_shifts, {})) {
        if (target) target->SetLocalPosition(target->LocalPosition() - by);
    }
    for (const Track& track : clip.Tracks) {
        SceneObject& target = track.Target ? *track.Target : Object();
        const auto sample = [&](const std::vector<float>& values) { return Sample(values, progress, track.Linear); };
        if (const Vec2 shift(sample(track.X), sample(track.Y)); shift != Vec2(0)) {
            target.SetLocalPosition(target.LocalPosition() + shift);
            _shifts.push_back({target, shift});
        }
        if (!track.Scale.empty()) target.LocalScale = Vec2(sample(track.Scale));
        if (!track.Rotate.empty()) target.LocalRotation = sample(track.Rotate);
        if (!track.Alpha.empty()) SetAlpha(target, sample(track.Alpha));
    }
}

}  // namespace quelora
