#include "maps/records/HintTerm.h"

#include <array>

namespace quelora {
namespace {

/// The term categories of the hints, in the order of the time periods.
constexpr std::array HINT_CATEGORIES{"PREHISTORY", "MIDDLEAGES", "EGYPT", "WESTERN",
                                     "VIKING",     "JAPAN",      "ROMAN", "AZTEC"};

}  // namespace

std::string HintTerm(const std::string& key) {
    for (const std::string category : HINT_CATEGORIES) {
        if (key.find(category) != std::string::npos) return category + "/" + key;
    }
    return "";
}

}  // namespace quelora
