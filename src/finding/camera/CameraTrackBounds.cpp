/*
 * Each frame, centres its object on the plane that currently bounds the game and sizes the camera
 * to show it whole, so a new plane or window shape needs no notice.
 */
#include "finding/camera/CameraTrackBounds.h"

#include <algorithm>

#include "finding/camera/DrawingCanvas.h"
#include "frame/GameManager.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/PlaneRenderer.h"
#include "platform/scene/Fields.h"

namespace quelora {

REGISTER_COMPONENT(CameraTrackBounds);

void CameraTrackBounds::Describe(Fields& fields) {
    fields("CurrentCamera", CurrentCamera);
}

void CameraTrackBounds::OnFirstFrame() {
    if (GameManager::Instance) _canvas = GameManager::Instance->CanvasPanel;
}

void CameraTrackBounds::OnFrame() {
    if (!_canvas || !CurrentCamera) return;
    const Rect plane = _canvas->GetCorrectMesh()->WorldBounds();
    // For a plane of 40 by 20 at an aspect of 1.6, the width needs a height of 25, which gives
    // 12.5.
    CurrentCamera->OrthographicSize = std::max(plane.Height(), plane.Width() / Screen::Aspect()) / 2;
    Object().SetPosition(plane.Center());
}

}  // namespace quelora
