#pragma once

namespace quelora {

namespace detail {
/// Ends the game if the library is not installed, as the system would have at the start.
void* FindInLibrary(const char* library, const char* name);
}  // namespace detail

/// A function of a shared library that is loaded only when one of its functions is first called. Some libraries bring
/// dozens of others along, and loading those would hold up the first picture.
template <class Function>
class LateFunction {
public:
    constexpr LateFunction(const char* library, const char* name) : _library(library), _name(name) {}

    operator Function*() {
        if (!_function) _function = reinterpret_cast<Function*>(detail::FindInLibrary(_library, _name));
        return _function;
    }

private:
    const char *_library, *_name;
    Function* _function = nullptr;
};

}  // namespace quelora

// NOLINTBEGIN(bugprone-macro-parentheses): `name` is declared here, not evaluated.
/// Within the namespace that it is written in, this stands in for the library's function of that name.
#define LATE_FUNCTION(library, name)                \
    constinit LateFunction<decltype(::name)> name { \
        library, #name                              \
    }
// NOLINTEND(bugprone-macro-parentheses)
