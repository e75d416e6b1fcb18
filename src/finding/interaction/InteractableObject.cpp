/*
 * Answers a click on a placed object during play with a sound, an animation and an effect, and
 * reports it if it is an objective. OnFirstFrame prepares the audio source and the animation
 * handler that later clicks rely on. OnObjectClicked then runs the three responses, each of which
 * checks its own switch, before the objective is handled. The running effect is held in
 * `_currentlyActiveEffect`, which reset and destruction both clear.
 */
#include "finding/interaction/InteractableObject.h"

#include "finding/characters/AnimationHandler.h"
#include "finding/objectives/ObjectiveManager.h"
#include "frame/GameManager.h"
#include "frame/sound/SoundManager.h"
#include "maps/OptionsSaveLoad.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Fields.h"

namespace quelora {

REGISTER_COMPONENT(InteractableObject);

void InteractableObject::Describe(Fields& fields) {
    fields("IsObjectiveToFind", IsObjectiveToFind)("TooltipToFindObject", TooltipToFindObject);
    fields("IsTranslationKey", IsTranslationKey);
    fields("PlaysAnimationOnClick", PlaysAnimationOnClick)("AnimationToTrigger", AnimationToTrigger);
    fields("PlaysSoundOnClick", PlaysSoundOnClick)("SoundsToPlay", SoundsToPlay);
    fields("PlayEffectOnClick", PlayEffectOnClick)("PlayFreshEffectEveryClick", PlayFreshEffectEveryClick);
    fields("ActiveTime", ActiveTime)("EffectToPlay", EffectToPlay)("FxScale", FxScale)("SpawnOffset", SpawnOffset);
}

void InteractableObject::OnFirstFrame() {
    if (PlaysSoundOnClick) SetUpSound();
    if (!PlaysAnimationOnClick) return;
    _animationHandler = GetComponent<AnimationHandler>();
    if (_animationHandler) return;
    // Without a handler the whole object is removed, not just this component.
    Log::Error("{} is to be animated by a click, but has no AnimationHandler", Name());
    Object().Destroy();
}

void InteractableObject::SetUpSound() {
    if (SoundManager::Instance) SoundManager::Instance->SoundPlayingObjects.emplace_back(this);
    _audioSource = GetComponent<AudioSource>();
    if (!_audioSource) _audioSource = Object().AddComponent<AudioSource>();
    // Also on the source that a copy brought along from its original.
    _audioSource->Spatial = true;
}

void InteractableObject::OnDestroy() {
    // Undoes the entry made in SetUpSound, so that the manager's list does not keep an object that
    // is gone.
    if (SoundManager::Instance) std::erase(SoundManager::Instance->SoundPlayingObjects, Ref<InteractableObject>(this));
    RemoveEffect();
}

void InteractableObject::ResetToStart() {
    ObjectiveWasFound = false;
    if (_audioSource) _audioSource->Stop();
    RemoveEffect();
}

void InteractableObject::OnObjectClicked() {
    if (!GameManager::IsMapPlayed()) return;
    PlaySound();
    PlayAnimation();
    PlayEffect();
    if (!IsObjectiveToFind) return;
    // Set before the event is raised, so that subscribers already see the object as found.
    // ResetToStart clears it again.
    ObjectiveWasFound = true;
    if (ObjectiveManager::Instance) ObjectiveManager::Instance->ObjectiveCompletedEvent.Raise(*this);
}

void InteractableObject::PlaySound() {
    const auto& options = OptionsSaveLoad::Options;
    if (!PlaysSoundOnClick || !options.MasterSoundEnabled || !options.AmbientSoundEnabled) return;
    // A click while the last sound still plays does not restart it. The test for an empty list has
    // to come before the random pick.
    if (!_audioSource || _audioSource->IsPlaying() || SoundsToPlay.empty()) return;
    _audioSource->Clip = Random::Pick(SoundsToPlay);
    // Taken from the options at each play, so a volume changed since the last click applies.
    SetAmbientVolume();
    _audioSource->Play();
}

void InteractableObject::SetAmbientVolume() {
    if (_audioSource) _audioSource->SetVolume(OptionsSaveLoad::Options.EffectiveAmbientVolume());
}

void InteractableObject::PlayAnimation() {
    if (PlaysAnimationOnClick && _animationHandler) _animationHandler->PlayAnimation(AnimationToTrigger);
}

void InteractableObject::PlayEffect() {
    if (!PlayEffectOnClick) return;
    // With PlayFreshEffectEveryClick, clicks do nothing while an effect stands, and it goes by
    // itself after ActiveTime. Without it, the first click creates the effect, the second removes
    // it and the third creates it again.
    if (_currentlyActiveEffect) {
        if (!PlayFreshEffectEveryClick) RemoveEffect();
        return;
    }
    // Only the sideways part follows the object's scale: an offset of (2, 1) on an object with a
    // horizontal scale of -1.5 becomes (-3, 1).
    const Vec2 offset(SpawnOffset.x * Object().LocalScale.x, SpawnOffset.y);
    _currentlyActiveEffect = EffectToPlay.Instantiate(nullptr, Object().Position() + offset);
    if (!_currentlyActiveEffect) return;
    _currentlyActiveEffect->LocalScale = Vec2(FxScale);
    if (PlayFreshEffectEveryClick) _currentlyActiveEffect->DestroyAfter(ActiveTime);
}

void InteractableObject::RemoveEffect() {
    if (_currentlyActiveEffect) _currentlyActiveEffect->Destroy();
    // Cleared at once, so that the next PlayEffect creates a new effect instead of taking this one
    // for still running.
    _currentlyActiveEffect = nullptr;
}

}  // namespace quelora
