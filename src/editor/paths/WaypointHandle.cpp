#include "editor/paths/WaypointHandle.h"

#include <algorithm>

#include "editor/LevelEditorPlayer.h"
#include "finding/characters/CharacterMovebehaviour.h"
#include "platform/render/Camera.h"
#include "platform/render/CircleCollider.h"
#include "platform/render/Physics.h"

namespace quelora {
namespace {

/// A finger's width: 48 pixels of a screen that is 720 high.
constexpr float SHARE_OF_VIEW_HEIGHT = 48.0f / 720;
constexpr Vec2 UNDER_THE_FEET{0, -0.1f};
/// In widths of the handle.
constexpr Vec2 HANGING{0, -0.4f};

}  // namespace

WaypointHandle* WaypointHandle::UnderPointer() {
    const Vec2 pointer = LevelEditorPlayer::PointerInWorld();
    std::vector<WaypointHandle*> handles;
    for (const Collider* hit : Physics::OverlapPoint(pointer)) {
        if (auto* handle = hit->GetComponent<WaypointHandle>()) handles.push_back(handle);
    }
    // The handle of point 0 does nothing, so it must not cover one that does.
    const auto rank = [&](const WaypointHandle* handle) {
        return std::pair(handle->_locationIndex == 0, Distance(pointer, handle->Object().Position()));
    };
    return handles.empty() ? nullptr : std::ranges::min(handles, {}, rank);
}

float WaypointHandle::WorldSize() {
    return Camera::Main()->View().Height() * SHARE_OF_VIEW_HEIGHT;
}

void WaypointHandle::OnFrame() {
    Object().LocalScale = Vec2(WorldSize());
}

void WaypointHandle::Initialize(CharacterMovebehaviour& character, std::size_t locationIndex) {
    _character = character;
    _locationIndex = locationIndex;
}

void WaypointHandle::HangUnderCharacter() {
    Object().SetPosition(_character->Object().Position() + UNDER_THE_FEET);
    GetComponent<CircleCollider>()->Offset = HANGING;
    Object().Find("Picture")->SetLocalPosition(HANGING);
}

}  // namespace quelora
