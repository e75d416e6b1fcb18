#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace quelora {

class ObjectiveUI;

/// On each button of the objective bar: a click shows the objective's hint, and marks the button as the hint's.
class ObjectiveButtonInteractions : public Component {
public:
    Color SelectionColor;
    std::string Tooltip;
    /// The hint is a term, not plain text.
    bool IsTranslationKey = false;

    static void ClearMarks(const ObjectiveUI& bar);
    void OnButtonClick();

    void Describe(Fields& fields) override;
    void OnCreate() override;
};

}  // namespace quelora
