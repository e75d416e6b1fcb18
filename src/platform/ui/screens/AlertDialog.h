#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace quelora {

class Button;
class Label;

/// The platform's own alert. It lies above everything else and takes the pointer and the keys, while frames go on.
class AlertDialog : public Component {
public:
    /// Gets the caption of the button that was pressed, or "" when the alert was dismissed with Escape.
    using Reply = std::function<void(const std::string& caption)>;

    /// The first button is the default. An alert that is still up is dismissed.
    static void Show(const std::string& title, const std::string& message, const std::vector<std::string>& captions,
                     Reply reply);
    static bool IsShown();

    void Describe(Fields& fields) override;

private:
    void AddButton(const std::string& caption);
    void TakeKeys();
    void Answer(const std::string& caption);

    Ref<Label> _title, _message;
    /// Patterns, switched off.
    Ref<SceneObject> _defaultButton, _otherButton;
    std::vector<Ref<Button>> _buttons;
    Ref<SceneObject> _selectionBefore;
    Reply _reply;
};

}  // namespace quelora
