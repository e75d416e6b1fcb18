#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace quelora {

/// For developers: strews a thousand copies of a template over the view.
class ObjectPerformanceTest : public Component {
public:
    Template ObjectToSpawn;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override { StartRoutine(Strew()); }

private:
    Routine Strew();
};

}  // namespace quelora
