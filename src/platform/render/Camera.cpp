/*
 * Decides which camera is the main one and maps world units to screen pixels. OnCreate goes by the
 * object's tag alone, so the last tagged camera to be created wins. The mapping is worked out anew
 * from the screen at each call.
 */
#include "platform/render/Camera.h"

#include "platform/device/Screen.h"
#include "platform/scene/Fields.h"

namespace quelora {
namespace {

Ref<Camera>& mainCamera = RunState<Ref<Camera>>();

}  // namespace

REGISTER_COMPONENT(Camera);

Camera* Camera::Main() {
    return mainCamera.Get();
}

void Camera::Describe(Fields& fields) {
    fields("OrthographicSize", OrthographicSize)("BackgroundColor", BackgroundColor);
}

void Camera::OnCreate() {
    if (Object().Tag == "MainCamera") mainCamera = this;
}

Affine Camera::WorldToPixels() const {
    const Vec2 middle = Screen::Size() / 2.0f;
    // Height alone sets the scale: size 5 on a screen 1000 pixels high gives 500 / 5 = 100 pixels
    // per unit.
    const float pixelsPerUnit = middle.y / OrthographicSize;
    return {{pixelsPerUnit, 0}, {0, pixelsPerUnit}, middle - Object().Position() * pixelsPerUnit};
}

Rect Camera::View() const {
    const Vec2 half = Vec2(Screen::Aspect(), 1) * OrthographicSize;
    return {Object().Position() - half, Object().Position() + half};
}

}  // namespace quelora
