#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Ref.h"

namespace quelora {

/// Hears what the local game services report as submitted, for as long as it lives.
class SubmittedAchievements : public Referable {
public:
    SubmittedAchievements() {
        Log::MessageLogged().Subscribe(this, [this](const LogMessage& line) {
            constexpr std::string_view PREFIX = "Achievement submitted: ";
            if (line.Text.starts_with(PREFIX)) _names.push_back(line.Text.substr(PREFIX.size()));
        });
    }

    /// Those since the last call, in order.
    std::vector<std::string> Take() { return std::exchange(_names, {}); }

private:
    std::vector<std::string> _names;
};

}  // namespace quelora
