#pragma once

#include <functional>
#include <string_view>

namespace quelora {

/// A store's game services. They exist only on a phone; elsewhere a local stand-in agrees to everything and logs what
/// it is given.
class GameServices {
public:
    enum class Error { None, NotSignedIn, Unreachable, UnknownAchievement };

    static GameServices& Current();

    virtual ~GameServices() = default;
    virtual void SignIn(std::function<void(bool success)> done) = 0;
    /// An achievement may be submitted any number of times.
    virtual void SubmitAchievement(std::string_view identifier, std::function<void(bool success, Error)> done) = 0;
};

}  // namespace quelora
