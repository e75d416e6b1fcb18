#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace quelora {

/// The version that `BuildTypeData` stands for. The menus show the application's own version instead.
class VersionInformation : public Component {
public:
    /// Of several kinds, the one nearest to a release counts.
    static std::string GetBuildVersionInformation();
    /// Of several kinds, the one furthest from a release counts.
    static int GetVersionNumber();
};

}  // namespace quelora
