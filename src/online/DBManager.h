#pragma once

#include <memory>
#include <string>

#include "maps/records/MapInfo.h"
#include "platform/base/RunState.h"
#include "platform/scene/Routine.h"

namespace quelora {

/// The client of the map service.
class DBManager {
public:
    /// The online map that is being played, or null. Shared with the list that shows it.
    static inline auto& CurrentMapInfo = RunState<std::shared_ptr<MapInfo>>();

    /// The way out of a failed load or request: back to the main menu, and then the error dialog. Both are terms.
    static void ReturnToMainMenu(const std::string& title, const std::string& errorMessage);
    /// Shows the error once the loading screen has closed.
    static Routine ShowLoadingError(std::string title, std::string errorMessage);
};

}  // namespace quelora
