#pragma once

#include <functional>
#include <string>

namespace quelora {

/// A store's player accounts. They exist only on a phone; elsewhere a local stand-in knows one player, whose id is
/// the device's.
class PlayerAccounts {
public:
    struct Player {
        /// The player's online identity: never logged.
        std::string Id;
        std::string Name;
    };

    static PlayerAccounts& Current();

    virtual ~PlayerAccounts() = default;
    /// Configures the service and starts it. Until then nobody can be authenticated.
    virtual void Activate(bool requestIdToken) = 0;
    virtual void Authenticate(std::function<void(bool success)> done) = 0;
    virtual Player LocalPlayer() const = 0;
    /// The account of the device that the service is configured to use.
    virtual std::string AccountName() const = 0;
};

}  // namespace quelora
