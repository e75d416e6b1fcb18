#include "platform/device/store/PlayerAccounts.h"

#include "platform/base/RunState.h"
#include "platform/device/Application.h"

namespace quelora {
namespace {

class LocalPlayerAccounts : public PlayerAccounts {
public:
    void Activate(bool /*requestIdToken*/) override { _isActive = true; }
    void Authenticate(std::function<void(bool)> done) override { done(_isActive); }
    Player LocalPlayer() const override { return {Application::DeviceUniqueIdentifier(), "Player"}; }
    std::string AccountName() const override { return "Local"; }

private:
    bool _isActive = false;
};

auto& current = RunState<std::shared_ptr<PlayerAccounts>>();

}  // namespace

PlayerAccounts& PlayerAccounts::Current() {
    if (!current) current = std::make_shared<LocalPlayerAccounts>();
    return *current;
}

void PlayerAccounts::Use(std::shared_ptr<PlayerAccounts> accounts) {
    current = std::move(accounts);
}

}  // namespace quelora
