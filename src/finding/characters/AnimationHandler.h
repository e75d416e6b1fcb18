#pragma once

#include <string_view>
#include <vector>

#include "maps/records/AnimationTypes.h"
#include "platform/scene/Component.h"

namespace quelora {

class CharacterMovebehaviour;
class ClickAndDrag;
class Skeleton;

/// Chooses what a placed object's skeleton plays: a walk, an idle clip at a pace of its own, its answer to a tap, or
/// its wriggle while the editor carries it.
class AnimationHandler : public Component {
public:
    /// That of the first piece. Further pieces (an inside, later stages) play along with it.
    Ref<quelora::Skeleton> Skeleton;
    /// These two only travel with the map; they choose nothing.
    AnimationTypes CurrentAnimationType = AnimationTypes::None;
    int CurrentSkinIndex = 0;
    /// The object came from a map's record.
    bool IsLoadedIntoScene = false;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// Loops one of the clips whose name contains `fragment`, in either case, until the next choice is due.
    void PlayAnimation(std::string_view fragment);
    /// Walks or idles.
    void SelectAnimation(AnimationTypes type);
    void StopDragAnimation();
    /// Goes to the setup pose; the next frame chooses anew.
    void ResetAnimation();
    /// Puts the next choice within a second from now, so that a crowd does not move in step.
    void SetRandomAnimStartTime();
    /// 1 faces left, as figures are drawn; -1 faces right.
    void MoveToDirection(float direction);

private:
    bool IsWalking() const;

    std::vector<Ref<quelora::Skeleton>> _skeletons;
    double _timeUntilNextAnimation = 0;
    bool _wasMoving = false;
    bool _wasWalking = false;
    Ref<ClickAndDrag> _clickAndDrag;
    Ref<CharacterMovebehaviour> _charMove;
};

}  // namespace quelora
