/*
 * Holds a switch for each axis; the layout pass reads them and does the resizing.
 */
#include "platform/ui/layout/ContentSizeFitter.h"

#include "platform/scene/Fields.h"

namespace quelora {

REGISTER_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::Describe(Fields& fields) {
    fields("Horizontal", Horizontal)("Vertical", Vertical);
}

}  // namespace quelora
