/*
 * Writes the translation of a term into the label on the same object, at creation, when the term
 * is set and when the language changes.
 */
#include "platform/ui/graphics/Localize.h"

#include "platform/scene/Fields.h"
#include "platform/text/Localization.h"
#include "platform/ui/graphics/Label.h"

namespace quelora {

REGISTER_COMPONENT(Localize);

Localize::KnownTerm Localize::KnownTerm::FromData(const DataNode& node) {
    const std::string name = node.AsString();
    // A misspelt term fails while the data is read; an empty one passes and means no term.
    if (!name.empty() && !Localization::Find(name)) node.Fail("unknown term " + name);
    return {name};
}

void Localize::Describe(Fields& fields) {
    fields("Term", _term);
}

void Localize::OnCreate() {
    Localization::LanguageChanged().Subscribe(this, &Localize::Show);
    Show();
}

void Localize::SetTerm(std::string term) {
    _term.Name = std::move(term);
    Show();
}

void Localize::Show() {
    Label* label = GetComponent<Label>();
    if (label && !Term().empty()) label->Text = Localization::Translate(Term());
}

}  // namespace quelora
