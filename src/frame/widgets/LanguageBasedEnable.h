#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace quelora {

/// Shows one of two objects, by the language that is current when it is created.
class LanguageBasedEnable : public Component {
public:
    std::vector<std::string> LanguageCodesToEnable;
    Ref<SceneObject> EnableWhenLanguageMatches, EnableWhenLanguageDoesntMatch;

    void Describe(Fields& fields) override;
    void OnCreate() override;
};

}  // namespace quelora
