#pragma once

#include <string>
#include <vector>

#include "maps/records/Category.h"
#include "platform/render/Sprite.h"

namespace quelora {

class Fields;

/// The pictures that the editor's window switches between, and the tab of each category.
struct LevelEditorIconData {
    static constexpr auto RESOURCE_PATH = "UI/IconData";

    struct CategoryDescription {
        quelora::Category Category{};
        /// The key of the tab's tooltip.
        std::string TranlationKey;
        Sprite Default, Selected;

        void Describe(Fields& fields);
    };

    std::vector<CategoryDescription> CategoryDescriptions;
    /// The window shows none of these five.
    Sprite GridSizeSmall, GridSizeMedium, GridSizeLarge, InspectorOn, InspectorOff;
    Sprite GridOn, GridOf, ObjectivesOn, ObjectivesOff, IsObjectifOn, IsObjectifOff;
    /// The three depth layers, from the back.
    Sprite BackgroundForeground1, BackgroundForeground2, BackgroundForeground3;
    Sprite HouseInside, HouseOutside;

    void Describe(Fields& fields);
    /// Null when there is none.
    const CategoryDescription* GetCategoryDescription(Category category) const;
};

}  // namespace quelora
