/*
 * Each frame, divides the main camera's view by the sprite's own size, axis by axis, so the sprite
 * fills the view at any zoom without keeping its proportions.
 */
#include "finding/camera/ScaleSpriteToCamera.h"

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentTypes.h"

namespace quelora {

REGISTER_COMPONENT(ScaleSpriteToCamera);

void ScaleSpriteToCamera::OnFirstFrame() {
    _currentSprite = GetComponent<SpriteRenderer>();
}

void ScaleSpriteToCamera::OnFrame() {
    if (!_currentSprite || !_currentSprite->Sprite || !Camera::Main()) return;
    Object().LocalScale = Camera::Main()->View().Size() / _currentSprite->Sprite.Size();
}

}  // namespace quelora
