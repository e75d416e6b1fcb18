/*
 * Describes the build as a set of flags and numbers that `VersionInformation` loads from the asset
 * and turns into a version.
 */
#pragma once

#include "platform/scene/Fields.h"

namespace quelora {

/// The kind of this build, and the number of each kind.
struct BuildTypeData {
    static constexpr auto RESOURCE_PATH = "Data/BuildTypeData";

    // The flags do not exclude each other; whoever reads them chooses which kind counts. With none
    // set, the version text is empty and the version number 0.
    bool IsReleaseBuild = false;
    int ReleaseBuildVersion = 0;
    bool IsBetaBuild = false;
    int BetaBuildVersion = 0;
    bool IsAlphaBuild = false;
    int AlphaBuildVersion = 0;
    bool IsTestBuild = false;
    int TestBuildVersion = 0;
    bool PS4EU = false;
    bool ASIANBUILD = false;

    // Each string names the member beside it, so the two have to stay paired.
    void Describe(Fields& fields) {
        fields("IsReleaseBuild", IsReleaseBuild)("ReleaseBuildVersion", ReleaseBuildVersion);
        fields("IsBetaBuild", IsBetaBuild)("BetaBuildVersion", BetaBuildVersion);
        fields("IsAlphaBuild", IsAlphaBuild)("AlphaBuildVersion", AlphaBuildVersion);
        fields("IsTestBuild", IsTestBuild)("TestBuildVersion", TestBuildVersion);
        fields("PS4EU", PS4EU)("ASIANBUILD", ASIANBUILD);
    }
};

}  // namespace quelora
