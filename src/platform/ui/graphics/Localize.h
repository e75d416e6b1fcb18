#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace quelora {

class DataNode;

/// Keeps the label on its object showing a term in the current language. With no term it leaves the label alone.
class Localize : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    const std::string& Term() const { return _term.Name; }
    /// Such as "InGame/OK". It shows at once.
    void SetTerm(std::string term);

private:
    /// A term that, in a template, has to exist.
    struct KnownTerm {
        std::string Name;
        static KnownTerm FromData(const DataNode& node);
    };

    void Show();

    KnownTerm _term;
};

}  // namespace quelora
