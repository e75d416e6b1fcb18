/*
 * Enters renderers in a roster as they are created, and tests their bounds against a view.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Camera.h"
#include "platform/render/Roster.h"
#include "platform/scene/Fields.h"

namespace quelora {

void Renderer::Describe(Fields& fields) {
    Sortable::Describe(fields);
    fields("Color", Color);
}

void Renderer::OnCreate() {
    Sortable::OnCreate();
    Roster<Renderer>::Add(*this);
}

bool Renderer::Reaches(const Rect& view) const {
    const Rect bounds = LocalBounds();
    const float leeway = Leeway();
    // The leeway is added before the transform, so it grows with the object's scale. Without a
    // main camera, nothing counts as visible.
    return view.Overlaps(Place() * Rect{bounds.Min - leeway, bounds.Max + leeway});
}

bool Renderer::IsVisible() const {
    const Camera* camera = Camera::Main();
    return camera && IsActive() && Reaches(camera->View());
}

}  // namespace quelora
