/*
 * Plays the part of an account service with a single flag: `Activate` sets it, and `Authenticate`
 * reports it through `done` before returning.
 */
#include "platform/device/store/PlayerAccounts.h"

#include "platform/base/RunState.h"
#include "platform/device/Application.h"

namespace quelora {
namespace {

class LocalPlayerAccounts : public PlayerAccounts {
public:
    void Activate(bool /*requestIdToken*/) override { _isActive = true; }
    // Before activation the callback still comes, with false.
    void Authenticate(std::function<void(bool)> done) override { done(_isActive); }
    Player LocalPlayer() const override { return {Application::DeviceUniqueIdentifier(), "Player"}; }
    std::string AccountName() const override { return "Local"; }

private:
    bool _isActive = false;
};

}  // namespace

PlayerAccounts& PlayerAccounts::Current() {
    static auto& local = RunState<LocalPlayerAccounts>();
    return local;
}

}  // namespace quelora
