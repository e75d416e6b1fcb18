/*
 * Keeps the skeleton pieces of one placed object on the same clip, picked at random among those
 * whose names contain a fragment. Playing a clip also sets when the next choice is due, so a clip
 * asked for from outside lasts until then, or until the figure starts or stops walking. Being
 * carried comes before both: no choice is made until the object is put down.
 */
#include "finding/characters/AnimationHandler.h"

#include <algorithm>
#include <cctype>

#include "editor/objects/ClickAndDrag.h"
#include "finding/characters/CharacterMovebehaviour.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/render/Skeleton.h"
#include "platform/scene/ComponentTypes.h"

namespace quelora {
namespace {

constexpr float RUNS_UNTIL_NEXT_CHOICE = 3;
constexpr float SLOWEST_IDLE = 0.6f, FASTEST_IDLE = 1.4f;
constexpr float LATEST_START_SECONDS = 1;

bool ContainsInEitherCase(std::string_view text, std::string_view fragment) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    // An empty fragment fits any name; it needs its own test because its match is an empty range,
    // which looks like no match. The letters are taken as unsigned because tolower is undefined
    // for negative values.
    return fragment.empty() || !std::ranges::search(text, fragment, {}, lower, lower).empty();
}

}  // namespace

REGISTER_COMPONENT(AnimationHandler);

void AnimationHandler::OnCreate() {
    for (auto* skeleton : Object().GetComponentsInChildren<quelora::Skeleton>(Include::Inactive)) {
        // What stands in a building has a handler of its own.
        if (skeleton->Object().GetComponentInParent<AnimationHandler>() == this) _skeletons.emplace_back(skeleton);
    }
    if (!_skeletons.empty()) Skeleton = _skeletons.front();
    // A wood that is planted in one frame must not sway as one tree.
    const float headStart = Random::Range(0, 1);
    // The pieces share one head start, taken as a part of each one's own clip, so that they stay
    // in step with each other.
    for (const auto& skeleton : _skeletons) skeleton->Skip(headStart * skeleton->CurrentDuration());
    _clickAndDrag = GetComponent<ClickAndDrag>();
    _charMove = GetComponent<CharacterMovebehaviour>();
}

void AnimationHandler::OnFirstFrame() {
    SetRandomAnimStartTime();
}

void AnimationHandler::OnFrame() {
    const bool isCarried = _clickAndDrag && _clickAndDrag->IsMoving();
    // The exchange yields the last frame's state, so this block runs only in the frame of picking
    // up or putting down.
    if (std::exchange(_wasMoving, isCarried) != isCarried) {
        if (isCarried) PlayAnimation("Selected");
        if (!isCarried) StopDragAnimation();
    }
    // Setting off does not wait for the next choice, or the figure would glide along on idle legs until then.
    const bool isChoiceDue = Time::Now() > _timeUntilNextAnimation || IsWalking() != _wasWalking;
    if (!isCarried && isChoiceDue) SelectAnimation(CurrentAnimationType);
}

void AnimationHandler::PlayAnimation(std::string_view fragment) {
    if (!Skeleton) return;
    std::vector<std::string> names = Skeleton->ClipNames();
    std::erase_if(names, [&](const std::string& name) { return !ContainsInEitherCase(name, fragment); });
    // Without a match the current clip and the time of the next choice stay as they are.
    if (names.empty()) return Log::Info("test: {}", fragment);

    const std::string& name = Random::Pick(names);
    for (const auto& skeleton : _skeletons) skeleton->Play(name);
    // Read after Play, so that the duration is that of the clip just picked.
    _timeUntilNextAnimation =
        Time::Now() + Skeleton->CurrentDuration() * Skeleton->TimeScale() * RUNS_UNTIL_NEXT_CHOICE;
}

void AnimationHandler::SelectAnimation(AnimationTypes type) {
    CurrentAnimationType = type;
    _wasWalking = IsWalking();
    // Holds only for a rig that lacks the clip, which is then not searched again in every frame.
    _timeUntilNextAnimation = Time::Now() + LATEST_START_SECONDS;

    const float timeScale = _wasWalking ? 1 : Random::Range(SLOWEST_IDLE, FASTEST_IDLE);
    // Set before PlayAnimation, which reads the time scale to work out the next choice. A walk
    // keeps the pace of 1, while an idle clip gets a new one with each choice.
    for (const auto& skeleton : _skeletons) skeleton->SetTimeScale(timeScale);
    PlayAnimation(_wasWalking ? "Walk" : "Idle");
}

void AnimationHandler::StopDragAnimation() {
    SelectAnimation(CurrentAnimationType);
}

void AnimationHandler::ResetAnimation() {
    for (const auto& skeleton : _skeletons) skeleton->Clear();
    _timeUntilNextAnimation = 0;
}

void AnimationHandler::SetRandomAnimStartTime() {
    _timeUntilNextAnimation = Time::Now() + Random::Range(0, LATEST_START_SECONDS);
}

void AnimationHandler::MoveToDirection(float direction) {
    Object().LocalScale = {direction, 1};
}

bool AnimationHandler::IsWalking() const {
    return _charMove && _charMove->IsWalking();
}

}  // namespace quelora
