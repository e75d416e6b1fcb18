/*
 * Offers the sorting order as a field that data can set.
 */
#include "platform/render/Sortable.h"

#include "platform/scene/Fields.h"

namespace quelora {

void Sortable::Describe(Fields& fields) {
    fields("SortingOrder", SortingOrder);
}

}  // namespace quelora
