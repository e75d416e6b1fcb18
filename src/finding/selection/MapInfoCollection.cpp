/*
 * Binds the parts of a map button to the names they have in the template, so that the map
 * selection can fill them without searching.
 */
#include "finding/selection/MapInfoCollection.h"

#include "platform/scene/Fields.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Label.h"

namespace quelora {

REGISTER_COMPONENT(MapInfoCollection);

void MapInfoCollection::Describe(Fields& fields) {
    fields("Button", Button)("Diorama", Diorama)("Lock", Lock)("Flag", Flag)("MapName", MapName);
    fields("CompletedItemsLabel", CompletedItemsLabel);
}

}  // namespace quelora
