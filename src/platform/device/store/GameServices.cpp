#include "platform/device/store/GameServices.h"

#include "platform/base/Log.h"
#include "platform/base/RunState.h"

namespace quelora {
namespace {

class LocalGameServices : public GameServices {
public:
    void SignIn(std::function<void(bool)> done) override { done(true); }

    void SubmitAchievement(std::string_view identifier, std::function<void(bool, Error)> done) override {
        Log::Info("Achievement submitted: {}", identifier);
        done(true, Error::None);
    }
};

auto& current = RunState<std::shared_ptr<GameServices>>(std::make_shared<LocalGameServices>());

}  // namespace

GameServices& GameServices::Current() {
    return *current;
}

void GameServices::Use(std::shared_ptr<GameServices> services) {
    current = std::move(services);
}

}  // namespace quelora
