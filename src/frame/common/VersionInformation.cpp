/*
 * Turns the flags of `BuildTypeData` into a version text and a bare number, testing the kinds in
 * opposite orders.
 */
#include "frame/common/VersionInformation.h"

#include "frame/common/BuildTypeData.h"
#include "platform/scene/DataAsset.h"

namespace quelora {

REGISTER_COMPONENT(VersionInformation);

// Release number 5 gives "1.0.5"; with no flag set the text is empty.
std::string VersionInformation::GetBuildVersionInformation() {
    const auto build = LoadDataAsset<BuildTypeData>(BuildTypeData::RESOURCE_PATH);
    if (build->IsReleaseBuild) return "1.0." + std::to_string(build->ReleaseBuildVersion);
    if (build->IsBetaBuild) return "0.2." + std::to_string(build->BetaBuildVersion);
    if (build->IsAlphaBuild) return "0.1." + std::to_string(build->AlphaBuildVersion);
    return build->IsTestBuild ? "0.0." + std::to_string(build->TestBuildVersion) : "";
}

// With beta 7 and test 12 both flagged this returns 12, while the text above is "0.2.7". The
// number alone does not tell which kind it belongs to.
int VersionInformation::GetVersionNumber() {
    const auto build = LoadDataAsset<BuildTypeData>(BuildTypeData::RESOURCE_PATH);
    if (build->IsTestBuild) return build->TestBuildVersion;
    if (build->IsAlphaBuild) return build->AlphaBuildVersion;
    if (build->IsBetaBuild) return build->BetaBuildVersion;
    return build->IsReleaseBuild ? build->ReleaseBuildVersion : 0;
}

}  // namespace quelora
