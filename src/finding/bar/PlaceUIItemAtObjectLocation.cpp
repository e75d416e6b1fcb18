/*
 * Spawns a found effect under the dynamic canvas, ties it to an object of the map and moves it
 * along frame by frame. Each frame turns the centre of the object's outline into a screen point,
 * so the effect stays in place while the camera pans or zooms. It ends after its set seconds, or
 * earlier once the object, its outline or the main camera is gone or a pause window is open.
 */
#include "finding/bar/PlaceUIItemAtObjectLocation.h"

#include "frame/menus/IngamePauseUIWindow.h"
#include "platform/render/Camera.h"
#include "platform/render/PolygonCollider.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"

namespace quelora {

REGISTER_COMPONENT(PlaceUIItemAtObjectLocation);

namespace {

constexpr double FOUND_EFFECT_SECONDS = 2.5;

const PolygonCollider* OutlineOf(const SceneObject& object) {
    const auto* shown = object.GetComponentInChildren<PolygonCollider>();
    // The tap that finds something breakable may also take its last stage away.
    return shown ? shown : object.GetComponentInChildren<PolygonCollider>(Include::Inactive);
}

}  // namespace

SceneObject& PlaceUIItemAtObjectLocation::ShowFoundEffect(SceneObject& objective) {
    const Ref<SceneObject> effect = Template("UI/UI_Found").Instantiate(Scene::Find("Canvas/Dynamic"));
    const Ref<PlaceUIItemAtObjectLocation> follower = effect->GetComponent<PlaceUIItemAtObjectLocation>();
    follower->ObjectToFollow = objective;
    // Places the effect at once, so that it does not wait for its own first frame where the
    // template put it.
    follower->OnFrame();
    effect->DestroyAfter(FOUND_EFFECT_SECONDS);
    return *effect;
}

void PlaceUIItemAtObjectLocation::OnFrame() {
    const PolygonCollider* outline = ObjectToFollow ? OutlineOf(*ObjectToFollow) : nullptr;
    const Camera* camera = Camera::Main();
    if (outline && camera && !IngamePauseUIWindow::ActiveUIWindow) {
        Object().SetPosition(camera->WorldToScreen(outline->WorldBounds().Center()));
    } else {
        Object().Visible = false;
        Object().Destroy();
    }
}

}  // namespace quelora
