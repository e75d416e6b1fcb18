/*
 * Puts "InGame/" before a key and translates the result, so "YES" is looked up as "InGame/YES".
 */
#include "frame/common/Term.h"

#include "platform/text/Localization.h"

namespace quelora {

std::string TermName(std::string_view key) {
    return std::string("InGame/").append(key);
}

std::string Term(std::string_view key) {
    return Localization::Translate(TermName(key));
}

}  // namespace quelora
