#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace quelora {

class AnimationHandler;
class AudioSource;

/// On the root of a placed object that answers a tap, with a sound, an animation and an effect, or by being found. The
/// colliders are on the object's children.
class InteractableObject : public Component {
public:
    /// It was added only to make a plain object an objective, and goes when the object no longer is one.
    bool AddedThroughCode = false;
    /// It has been clicked since the map was loaded or reset. Stored progress never sets it.
    bool ObjectiveWasFound = false;

    bool IsObjectiveToFind = false;
    /// The hint.
    std::string TooltipToFindObject;
    /// The hint is a term, not plain text.
    bool IsTranslationKey = false;

    bool PlaysAnimationOnClick = false;
    /// Part of a clip's name.
    std::string AnimationToTrigger;

    bool PlaysSoundOnClick = false;
    std::vector<AudioClip> SoundsToPlay;

    bool PlayEffectOnClick = false;
    /// The effect lasts `ActiveTime` seconds; otherwise clicks switch it on and off.
    bool PlayFreshEffectEveryClick = false;
    float ActiveTime = 0;
    Template EffectToPlay;
    float FxScale = 1;
    /// From the object to the effect; mirrored with the object.
    Vec2 SpawnOffset{0};

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    /// Back to how it is when the map starts.
    virtual void ResetToStart();
    virtual void OnObjectClicked();

    void PlaySound();
    void PlayAnimation();
    void PlayEffect();
    void SetAmbientVolume();

private:
    void SetUpSound();
    void RemoveEffect();

    Ref<AudioSource> _audioSource;
    Ref<AnimationHandler> _animationHandler;
    Ref<SceneObject> _currentlyActiveEffect;
};

}  // namespace quelora
