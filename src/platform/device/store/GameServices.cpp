/*
 * Answers every request on the spot: `done` runs before the method that was given it returns, so
 * callers must be ready for that and may not pass an empty function.
 */
#include "platform/device/store/GameServices.h"

#include "platform/base/Log.h"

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

}  // namespace

GameServices& GameServices::Current() {
    static LocalGameServices local;
    return local;
}

}  // namespace quelora
