#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace quelora {

/// Posts hits to the analytics service of the settings, as `{"hits": [...]}`, without holding up a frame. Hits that do
/// not get through are tried again later and wait in a file for the next start. With no service it drops them all.
class AnalyticsClient : public Component {
public:
    struct Setup {
        std::string TrackingId, ClientId, AppName, AppVersion;
        /// Refuses a plain "http" address, unless it is on this machine.
        bool SecureOnly = true;
        /// Empty: unsent hits are lost when the game stops.
        std::string QueuePath;
    };

    /// Beyond this the oldest hits are dropped.
    static constexpr std::size_t MAX_QUEUED_HITS = 200;
    static constexpr double RETRY_SECONDS = 60;

    AnalyticsClient();
    ~AnalyticsClient() override;

    /// Hits that were sent before this are kept until now.
    void Initialise(Setup setup);
    void SendScreenHit(const std::string& screenName);
    void SendEventHit(const std::string& category, const std::string& action, const std::string& label, int value);
    void SendExceptionHit(const std::string& description, bool isFatal);

    void OnFrame() override;
    void OnFocusChanged(bool hasFocus) override;
    /// Waits for the service for a second at most.
    void OnQuit() override;

private:
    struct Hit;

    void Add(nlohmann::json fields);
    void Stamp(Hit& hit) const;
    void DropOldest();
    void Post();
    void Posted(int batch, bool hasArrived);
    std::vector<Hit> ReadQueue() const;
    void WriteQueue() const;

    Setup _setup;
    /// Empty while nothing may be sent.
    std::string _address;
    bool _isInitialised = false;
    /// Oldest first.
    std::vector<Hit> _hits;
    int _batchesPosted = 0;
    double _retryTime = 0;
};

}  // namespace quelora
