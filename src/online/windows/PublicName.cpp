#include "online/windows/PublicName.h"

#include "frame/common/StaticFunctions.h"
#include "platform/text/Unicode.h"

namespace quelora::PublicName {

bool IsWellFormed(std::string_view name, std::size_t longest) {
    // The service's replies have no escapes: a tab in one name would shift the fields of the list for every player.
    constexpr std::u32string_view TAB_AND_LINE_BREAKS = U"\t\n\v\f\r\x85\u2028\u2029";

    if (StaticFunctions::HasBlankAtAnEnd(name) || StaticFunctions::ContainsIllegalCharacters(name)) return false;
    if (Unicode::Decode(name).find_first_of(TAB_AND_LINE_BREAKS) != std::u32string::npos) return false;
    const std::size_t length = Unicode::Utf16Length(name);
    return length >= SHORTEST && length <= longest;
}

}  // namespace quelora::PublicName
