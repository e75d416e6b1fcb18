/*
 * Registers the component and describes its period as a field; the catalogue reads it to match
 * buttons with periods.
 */
#include "editor/catalogue/LevelBuilderTimelineSelectionButton.h"

#include "platform/scene/Fields.h"

namespace quelora {

REGISTER_COMPONENT(LevelBuilderTimelineSelectionButton);

void LevelBuilderTimelineSelectionButton::Describe(Fields& fields) {
    fields("LinkedTimeperiod", LinkedTimeperiod);
}

}  // namespace quelora
