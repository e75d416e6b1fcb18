#pragma once

#include "maps/records/TimePeriode.h"
#include "platform/scene/Component.h"

namespace quelora {

/// Says which period a button of the time-period menu stands for.
class LevelBuilderTimelineSelectionButton : public Component {
public:
    TimePeriode LinkedTimeperiod{};

    void Describe(Fields& fields) override;
};

}  // namespace quelora
