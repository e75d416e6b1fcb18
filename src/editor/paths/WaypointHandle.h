#pragma once

#include "platform/scene/Component.h"

namespace quelora {

class CharacterMovebehaviour;

/// Something to press on the path of the selected character. It keeps its size on the screen at every zoom.
class WaypointHandle : public Component {
public:
    /// The nearest that the pointer is on, or null.
    static WaypointHandle* UnderPointer();
    /// The width of a handle in world units, at the present zoom.
    static float WorldSize();

    void OnCreate() override { OnFrame(); }
    void OnFrame() override;

    void Initialize(CharacterMovebehaviour& character, std::size_t locationIndex);
    /// Goes just below the character and hangs from there, so that a small one can still be grabbed.
    void HangUnderCharacter();
    virtual void ObjectClicked() = 0;

protected:
    Ref<CharacterMovebehaviour> _character;
    std::size_t _locationIndex = 0;
};

}  // namespace quelora
