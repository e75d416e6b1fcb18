#pragma once

#include <string>

#include "online/DBManager.h"
#include "online/records/ServerConnectionData.h"
#include "platform/base/Event.h"

namespace quelora {

/// One exchange with the map service, kept in the routine that makes it: the steps that `DBManager`'s operations
/// share, and what came of them.
class ServiceCall {
public:
    /// What a sign-in that the probe starts does to an open loading screen.
    enum class LoadingScreen { Stays, MayClose };

    bool IsUnreachable = false;
    /// The service replied, whether or not it agreed.
    bool WasAnswered = false;
    bool Succeeded = false;
    /// Or what went wrong on the way.
    std::string Reply;

    /// The service said no, as opposed to an answer that is none of its own, such as a page from a network's gate.
    bool WasRefused() const { return WasAnswered && !Succeeded && ServiceReply::Code(Reply) != ServiceReply::NO_CODE; }

    Routine Probe(LoadingScreen loadingScreen);
    Routine Send(const char* script, DBManager::Items items, FormFields fields = {});
    /// Probes, and if the service is there sends `subject` (if any) and the player's ids.
    Routine Ask(LoadingScreen loadingScreen, const char* script, std::optional<std::string> subject = {});

    /// The items that say who is asking, after `subject` if there is one.
    static DBManager::Items Signed(std::optional<std::string> subject = {});
    ServiceReply::Elements Elements() const { return ServiceReply::Split(Reply); }

    /// The usual endings of an operation that could not be carried out.
    static void ShowUnableToConnect(Action afterwards = {});
    /// These lead to the main menu. A player who has moved on is told, but not torn out of what they are doing now.
    static void LeaveUnableToConnect(bool hasMovedOn = false);
    static void LeaveFailedToLoad(bool hasMovedOn = false);
    /// What the service sent could not be stored.
    static void LeaveUnableToSave(bool hasMovedOn = false);
};

}  // namespace quelora
