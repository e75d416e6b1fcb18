#pragma once

#include "maps/records/ConsoleType.h"
#include "platform/scene/Component.h"

namespace quelora {

/// Hides its object on one platform. This build counts as `ConsoleType::Android`.
class DisableObjectOnPlatform : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

private:
    ConsoleType _platform = ConsoleType::Steam;
    bool _tvOS = false;
};

}  // namespace quelora
