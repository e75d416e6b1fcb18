#pragma once

#include "frame/windows/UIWindow.h"
#include "platform/scene/Template.h"

namespace quelora {

/// Gives a window class its one open instance: `class CreditsUIWindow : public SingleWindow<CreditsUIWindow>`. The
/// class names its template in `WindowLocation`, and its canvas node in `SpawnLocation` unless that is the safe area.
/// An overlay that must not take the input passes `UIView` as `Base`.
template <class Window, class Base = UIWindow>
class SingleWindow : public Base {
public:
    /// Reads as live until the end of the frame in which the window closes.
    static inline Ref<Window>& ActiveUIWindow = RunState<Ref<Window>>();

    /// Replaces the open window of this class with a new one, which sets itself up on its first frame.
    static Ref<Window> OpenWindow() { return OpenFrom(Template(Window::WindowLocation)); }

    /// Open, and not closed earlier in this frame.
    static bool IsOpen() { return ActiveUIWindow && !ActiveUIWindow->IsDestroyed(); }

    /// Says whether there was one.
    static bool CloseIfOpen() {
        if (!IsOpen()) return false;
        ActiveUIWindow->Close();
        return true;
    }

    /// Destroys the open window of this class, whichever instance is asked. An override ends by calling this.
    virtual void Close() {  // NOLINT(modernize-use-override): only some bases have one.
        if (ActiveUIWindow) ActiveUIWindow->Object().Destroy();
    }

protected:
    static Ref<Window> OpenFrom(const Template& from) {
        CloseIfOpen();
        return ActiveUIWindow = Base::Spawn(from, Window::SpawnLocation).template GetComponent<Window>();
    }
};

}  // namespace quelora
