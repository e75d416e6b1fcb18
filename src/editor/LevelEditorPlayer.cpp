#include "editor/LevelEditorPlayer.h"

#include <utility>

#include "editor/objects/SelectedObject.h"
#include "finding/camera/DrawingCanvas.h"
#include "finding/cursor/PlayerManager.h"
#include "frame/GameManager.h"
#include "frame/input/PlayerInput.h"
#include "maps/UniqueIdentificationComponent.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"

namespace quelora {

REGISTER_COMPONENT(LevelEditorPlayer);

Vec2 LevelEditorPlayer::PointerInWorld() {
    return Camera::Main()->ScreenToWorld(PlayerManager::PointerPosition());
}

void LevelEditorPlayer::CollectCurrentObjects() {
    CurrentObjects.clear();
    for (const auto& identity : UniqueIdentificationComponent::AllUniqueObjects) {
        auto* placed = identity->GetComponent<SelectedObject>();
        if (placed && !identity->IsDeleted) CurrentObjects.emplace_back(placed);
    }
}

void LevelEditorPlayer::ClearSelection(const SelectedObject* ignoreSelection) {
    // LATER(editor): if the editor window is open, LevelBuilderUIWindow::ClearSpawnedWaypoints
    Log::Info("clearing selection for {} objects, ignoring {}", CurrentSelectedObjects.size(),
              ignoreSelection ? ignoreSelection->Name() : "nothing");
    for (const auto& selected : CurrentSelectedObjects) {
        if (!selected || selected.Get() == ignoreSelection) continue;
        selected->RemoveFirstClick();
        selected->OnRelease();
        selected->DeSelect();
    }
    CurrentSelectedObjects.clear();
}

void LevelEditorPlayer::DeselectAll() {
    for (const auto& selected : std::exchange(CurrentSelectedObjects, {})) {
        if (selected) selected->DeSelect();
    }
}

void LevelEditorPlayer::SetEditMode() {
    if (const auto& plane = GameManager::Instance->CanvasPanel) plane->SetEditField();
}

void LevelEditorPlayer::SetPlayMode() {
    if (const auto& plane = GameManager::Instance->CanvasPanel) plane->SetPlayField();
}

void LevelEditorPlayer::ToggleCanvas(bool toggle) {
    if (const auto& plane = GameManager::Instance->CanvasPanel) plane->ToggleGrid(toggle);
}

}  // namespace quelora
