#pragma once

#include <optional>
#include <string>

#include "platform/base/RunState.h"
#include "platform/scene/Component.h"

namespace quelora {

class AnalyticsClient;
struct LogMessage;

/// Tells the analytics service how long the game and its editor were used, how many maps were played, and what went
/// wrong. Without a service in the settings none of it leaves the machine.
class QueloraAnalytics : public Component {
public:
    static inline auto& Instance = RunState<Ref<QueloraAnalytics>>();
    static inline auto& AnalyticsClient = RunState<Ref<quelora::AnalyticsClient>>();

    bool useHTTPS = true;
    bool useOfflineCache = true;
    std::string AppName, appVersion;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    void PlayStoryMap() { ++_storyMapsPlayedThisSession; }
    void PlayOnlineMap() { ++_onlineMapsPlayedThisSession; }
    void StartEditor();
    /// Reports the editor session that is running, if there is one.
    void EndEditor();
    /// Another map takes the place of the one in the editor.
    void RestartEditor();
    void EndSession();

    static std::string GetTrackingID();
    std::string GetOfflineCachePath() const;

private:
    void StartSession();
    static std::string FindClientId();
    static void NewUserSignUp();
    static int GetPOSIXTime();
    void Callback_HandleLog(const LogMessage& message);

    std::string prevExceptionLogString;
    int _startSessionTime = 0;
    int _storyMapsPlayedThisSession = 0;
    int _onlineMapsPlayedThisSession = 0;
    int _editorMapsStarted = 0;
    /// Empty between editor sessions.
    std::optional<int> _startEditorTime;
};

}  // namespace quelora
