/*
 * Looks up the current language code in its list once, on creation, and switches one object on and
 * the other off. Either object may be left unset.
 */
#include "frame/widgets/LanguageBasedEnable.h"

#include <algorithm>

#include "platform/scene/Fields.h"
#include "platform/text/Localization.h"

namespace quelora {

REGISTER_COMPONENT(LanguageBasedEnable);

void LanguageBasedEnable::Describe(Fields& fields) {
    fields("LanguageCodesToEnable", LanguageCodesToEnable)("EnableWhenLanguageMatches", EnableWhenLanguageMatches);
    fields("EnableWhenLanguageDoesntMatch", EnableWhenLanguageDoesntMatch);
}

void LanguageBasedEnable::OnCreate() {
    // An empty list matches no language, so the second object is the one shown.
    const bool matches = std::ranges::count(LanguageCodesToEnable, Localization::CurrentCode()) > 0;
    if (EnableWhenLanguageMatches) EnableWhenLanguageMatches->SetActive(matches);
    if (EnableWhenLanguageDoesntMatch) EnableWhenLanguageDoesntMatch->SetActive(!matches);
}

}  // namespace quelora
