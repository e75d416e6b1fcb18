#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/ui/controls/Handlers.h"

namespace quelora {

class Graphic;
class Selectable;

enum class ControlState { Normal, Hover, Pressed, Focused, Disabled };
enum class Heading { Up, Down, Left, Right };

/// `None` also keeps other controls from leading to this one.
enum class NavigationMode { Automatic, Explicit, None };
constexpr std::array<std::string_view, 3> EnumNames(NavigationMode) {
    return {"Automatic", "Explicit", "None"};
}

/// Multiplied into the target graphic's own colour.
struct StateColors {
    Color Normal;
    Color Hover;
    Color Pressed{0.85f, 0.85f, 0.85f};
    Color Focused;
    Color Disabled{0.8f, 0.8f, 0.8f, 0.6f};

    void Describe(Fields& fields);
};

/// Shown in place of the target image's own sprite; an empty one leaves that.
struct StateSprites {
    Sprite Hover, Pressed, Focused, Disabled;

    void Describe(Fields& fields);
};

/// Where keys lead from a control. The links count in explicit mode only.
struct NavigationLinks {
    NavigationMode Mode = NavigationMode::Automatic;
    Ref<Selectable> Up, Down, Left, Right;

    void Describe(Fields& fields);
};

/// A control that can be hovered, pressed and selected, and shows it. A change to a field shows in the next frame.
class Selectable : public Component, public HoverHandler, public PressHandler, public SelectionHandler {
public:
    bool Interactable = true;
    /// Takes the colours and the sprites; by default the graphic on the control's own object.
    Ref<Graphic> Target;
    StateColors Colors;
    StateSprites Sprites;
    /// Switched on while the control shows that it is focused.
    Ref<SceneObject> FocusRing;
    /// The caption or icon: it sinks by `PressDepth` while pressed, and fades while disabled if it has a `CanvasGroup`.
    Ref<SceneObject> Face;
    float PressDepth = 3;
    NavigationLinks Navigation;

    /// Every active control that can be used and is not hidden behind a blocker, in creation order.
    static std::vector<Selectable*> All();

    /// Its own switch, and that of every `CanvasGroup` above it.
    bool IsInteractable() const;
    /// Whether a graphic named "Blocker" or "InputBlocker" lies over it, as it does behind a modal window.
    bool IsBlocked() const;
    bool IsSelected() const;
    void Select();
    ControlState State() const;

    /// The control that a key leads to, or null. An explicit link to one that cannot be used counts as automatic.
    virtual Selectable* FindNeighbour(Heading heading) const;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    bool IsUsable() const { return IsActive() && !IsDestroyed() && IsInteractable(); }
    /// A control that the pointer selected needs no mark: the player knows where it is.
    virtual bool ShowsFocus() const;
    /// Looks pressed for a moment, in answer to a key.
    void Flash();

private:
    bool IsReachable() const;
    Selectable* NearestTowards(Heading heading) const;
    void ShowState();
    void ShowFace(ControlState state);

    bool _hovered = false;
    bool _pressed = false;
    double _flashUntil = 0;
    float _sunk = 0;
};

}  // namespace quelora
