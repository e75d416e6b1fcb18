#pragma once

#include <string>
#include <tl/expected.hpp>

namespace quelora {

/// A value, or the sentence that says why there is none.
template <class T = void>
using Result = tl::expected<T, std::string>;

inline tl::unexpected<std::string> Failure(std::string reason) {
    return tl::unexpected(std::move(reason));
}

}  // namespace quelora
