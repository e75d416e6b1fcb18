#pragma once

#include "platform/scene/Component.h"

namespace quelora {

class Button;
class Image;

/// The parts of a tab of the catalogue.
class CategoryItem : public Component {
public:
    /// Marks the tab that the window opened on.
    Ref<Image> SideImage;
    Ref<Image> Icon;
    Ref<Button> CategoryButton;

    void Describe(Fields& fields) override;
};

}  // namespace quelora
