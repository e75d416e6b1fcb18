#pragma once

#include <string>

#include "maps/records/TimePeriode.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/ui/controls/Handlers.h"

namespace quelora {

class Image;

/// An entry of the catalogue's strip. Dragged upwards it gives a new object; dragged sideways it scrolls the strip.
class ListItem : public Component, public PressHandler, public HoverHandler {
public:
    Template SpawnObject;
    /// It was pressed, and the pointer has not left it since.
    bool IsDragging = false;

    /// Under which the names of a period's objects are terms.
    static std::string TermCategory(TimePeriode period);

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& event) override { StartDrag(event); }
    void OnPointerExit(const PointerEvent& event) override { StopDrag(event); }

    /// Makes it the entry of `object`.
    void ChangeImgage(const Template& object);
    void StartDrag(const PointerEvent& event);
    void StopDrag(const PointerEvent& event);
    void StartDraggingBehavior();
    /// Only a click that was no press, and so came from a key or a gamepad, gives an object.
    void OnClicked();

private:
    void Spawn(bool dragging);

    Ref<Image> _Image;
    Vec2 _mousePos{0};
};

}  // namespace quelora
