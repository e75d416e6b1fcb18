#pragma once

#include "platform/base/RunState.h"
#include "platform/scene/Component.h"

namespace quelora {

/// Takes the player's online identity from their account in the Google store.
class AndroidClass : public Component {
public:
    static inline bool& OnlineConnectionSuccessful = RunState(false);
    static inline bool& OnlineConnectionCompleted = RunState(false);
    static inline bool& OnlineConnectionStarted = RunState(false);

    static void InitialiseGoogleAccount();
    static void ProcessAuthentication(bool success);
    /// Logs whose account the store uses.
    static void SetCorrectNameId();
};

}  // namespace quelora
