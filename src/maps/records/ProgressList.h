#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Result.h"

namespace quelora {

/// The names of the objectives found on one map. Its file is the MS-NRBF stream of a list of strings, which also
/// records the list's capacity and how often it was changed.
class ProgressList {
public:
    static Result<ProgressList> Decode(std::string_view bytes);
    std::string Encode() const;

    const std::vector<std::string>& Names() const { return _names; }

    /// False, and nothing changes, when the name is there already.
    bool Add(const std::string& name);

private:
    std::vector<std::string> _names;
    std::int32_t _capacity = 0;
    /// Unsigned, so that a number from a file may wrap round.
    std::uint32_t _version = 0;
};

}  // namespace quelora
