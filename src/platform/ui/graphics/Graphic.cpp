/*
 * Lists the template fields that graphics share; `StateTint` is not among them.
 */
#include "platform/ui/graphics/Graphic.h"

#include "platform/scene/Fields.h"

namespace quelora {

void Graphic::Describe(Fields& fields) {
    fields("Color", Color)("RaycastTarget", RaycastTarget);
}

}  // namespace quelora
