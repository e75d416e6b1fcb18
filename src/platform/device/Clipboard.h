#pragma once

#include <string>

namespace quelora {

/// The desktop's clipboard; without a window, one of the game's own.
class Clipboard {
public:
    static std::string Text();
    static void SetText(const std::string& text);
};

}  // namespace quelora
