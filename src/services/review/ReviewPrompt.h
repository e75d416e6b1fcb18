#pragma once

#include <array>
#include <string>

#include "platform/scene/Component.h"

namespace quelora {

/// Asks the player to rate the game, and leads to its page in the store. It removes itself once it has its answer.
class ReviewPrompt : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowReviewPopUp();
    void DialogReply(const std::string& caption);
    void FirstButtonPressed();
    void SecondButtonPressed();

private:
    std::string _title = "Rate Quelora";
    std::string _message = "If you enjoy playing our game, would you mind taking a moment to rate it?";
    std::array<std::string, 2> _buttons{"Rate now", "No, thanks"};
};

}  // namespace quelora
