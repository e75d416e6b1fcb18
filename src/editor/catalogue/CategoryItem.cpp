/*
 * Registers the tab's component and gives its three references the names under which they are
 * described as fields.
 */
#include "editor/catalogue/CategoryItem.h"

#include "platform/scene/Fields.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"

namespace quelora {

REGISTER_COMPONENT(CategoryItem);

void CategoryItem::Describe(Fields& fields) {
    fields("SideImage", SideImage)("Icon", Icon)("CategoryButton", CategoryButton);
}

}  // namespace quelora
