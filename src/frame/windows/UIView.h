#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace quelora {

class Button;
class Template;

/// The root of a window or an overlay: it finds its controls by name and wires them. It stays unseen until its first
/// frame, so that the player never sees it half set up.
class UIView : public Component {
public:
    static constexpr auto SpawnLocation = "Canvas/SafeArea";

    /// An override calls this first.
    void OnCreate() override;

    /// The gamepad glyphs of a button: its children "XBOX", "PS4" and "Switch".
    static void DisableButtons(const Ref<Button>& button);
    static void EnableXboxButton(const Ref<Button>& button);
    static void EnablePSButton(const Ref<Button>& button);
    static void EnableSwitchButton(const Ref<Button>& button);

protected:
    /// Instantiates `from` under the canvas node `spawnLocation`, or at the scene's root for "".
    static SceneObject& Spawn(const Template& from, std::string_view spawnLocation);

    /// The descendant at that path, or else the nearest of that name. The template must have it.
    SceneObject& Child(std::string_view path) const;
    template <class T>
    T& Child(std::string_view path) const {
        return *Ref<T>(Child(path).GetComponent<T>());
    }

    /// Makes the button run `action` and then play the click sound.
    Ref<Button> OnClick(std::string_view path, Action action);
    Ref<Button> OnClick(const Ref<Button>& button, Action action);

    /// Selects `control` at the end of the frame.
    Routine delayedSelection(Ref<SceneObject> control);

private:
    Routine AppearNextFrame();
};

}  // namespace quelora
