#pragma once

#include "services/review/ReviewPrompt.h"

namespace quelora {

/// Asks for a rating by itself, over the main menu of one launch.
class ReviewPopUp : public ReviewPrompt {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    int _launchesUntilPrompt = 3;
    bool _isShowing = false;
};

}  // namespace quelora
