#pragma once

#include "services/review/ReviewPrompt.h"

namespace quelora {

class Button;

/// Asks for a rating when the button on its object is clicked. After the answer the button is greyed out.
class PromptReviewButton : public ReviewPrompt {
public:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Ref<Button> _button;
};

}  // namespace quelora
