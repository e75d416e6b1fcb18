#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace quelora {

/// A line of an asset's source.
struct SourceLine {
    std::string File;
    int Line = 1;

    std::string Text() const { return fmt::format("{}:{}", File, Line); }
};

/// What is wrong with the assets, as one or more lines of "file:line: message". A mistake ends the work on its source
/// wherever it is found, so it is thrown; `BakeJob::Run` turns it into a value.
class Mistake : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Refuse(const SourceLine& where, fmt::format_string<Args...> message, Args&&... args) {
    throw Mistake(where.Text() + ": " + fmt::format(message, std::forward<Args>(args)...));
}

}  // namespace quelora
