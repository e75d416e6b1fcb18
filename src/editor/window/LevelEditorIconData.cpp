/*
 * Lists the icon records field by field for Fields and looks up the record of a category. The
 * strings are separate from the member names, so renaming a member such as GridOf does not change
 * the name that Fields is given.
 */
#include "editor/window/LevelEditorIconData.h"

#include <algorithm>

#include "platform/scene/Fields.h"

namespace quelora {

void LevelEditorIconData::CategoryDescription::Describe(Fields& fields) {
    fields("Category", Category)("TranlationKey", TranlationKey)("Default", Default)("Selected", Selected);
}

void LevelEditorIconData::Describe(Fields& fields) {
    fields("CategoryDescriptions", CategoryDescriptions)("GridOn", GridOn)("GridOf", GridOf);
    fields("GridSizeSmall", GridSizeSmall)("GridSizeMedium", GridSizeMedium)("GridSizeLarge", GridSizeLarge);
    fields("InspectorOn", InspectorOn)("InspectorOff", InspectorOff);
    fields("ObjectivesOn", ObjectivesOn)("ObjectivesOff", ObjectivesOff);
    fields("IsObjectifOn", IsObjectifOn)("IsObjectifOff", IsObjectifOff);
    fields("BackgroundForeground1", BackgroundForeground1)("BackgroundForeground2", BackgroundForeground2);
    fields("BackgroundForeground3", BackgroundForeground3)("HouseInside", HouseInside)("HouseOutside", HouseOutside);
}

const LevelEditorIconData::CategoryDescription* LevelEditorIconData::GetCategoryDescription(Category category) const {
    // Searches from the front, so the first of two records with the same category wins. The result
    // points into CategoryDescriptions and is valid only until that vector changes.
    const auto found = std::ranges::find(CategoryDescriptions, category, &CategoryDescription::Category);
    return found == CategoryDescriptions.end() ? nullptr : &*found;
}

}  // namespace quelora
