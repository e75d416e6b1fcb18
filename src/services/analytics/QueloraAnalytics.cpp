#include "services/analytics/QueloraAnalytics.h"

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string_view>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/device/AnalyticsClient.h"
#include "platform/device/Application.h"
#include "platform/scene/Fields.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"

namespace quelora {

REGISTER_COMPONENT(QueloraAnalytics);

namespace {

constexpr auto OFFLINE_CACHE_FILE_NAME = "AnalyticsQueue.json";
constexpr auto CLIENT_ID_KEY = "AnalyticsClientId";
constexpr std::size_t SHORTEST_CLIENT_ID = 8;

/// FNV-1a, which unlike `std::hash` is the same everywhere.
std::uint32_t Hash(std::string_view text) {
    constexpr std::uint32_t OFFSET_BASIS = 2166136261, PRIME = 16777619;
    std::uint32_t hash = OFFSET_BASIS;
    for (const unsigned char byte : text) hash = (hash ^ byte) * PRIME;
    return hash;
}

std::uint32_t DeviceValue() {
    return Hash(Application::GraphicsDeviceName()) ^ Hash(Application::OperatingSystemName()) ^
           Hash(Application::ProcessorName());
}

/// What may follow a folder's name where it is the whole path or begins one.
constexpr std::string_view PATH_ENDINGS = "/ \t\n:;,)]}'\"";

/// Writes `by` for `path` wherever it stands whole, or begins a longer path.
void Replace(std::string& text, std::string_view path, std::string_view by) {
    for (std::size_t at = text.find(path); at != std::string::npos; at = text.find(path, at)) {
        const std::size_t end = at + path.size();
        if (!path.ends_with('/') && end < text.size() && PATH_ENDINGS.find(text[end]) == std::string_view::npos) {
            at = end;
            continue;
        }
        text.replace(at, path.size(), by);
        at += by.size();
    }
}

/// The player's home folder as the environment spells it, and as the disk does when a link leads there.
std::vector<std::string> HomeFolders() {
    const char* variable = std::getenv("HOME");
    std::string home = variable ? variable : "";
    while (home.ends_with('/')) home.pop_back();
    // A relative one names nothing, and "." would be found in every sentence.
    if (!home.starts_with('/')) return {};
    std::error_code error;
    const std::string real = std::filesystem::weakly_canonical(home, error);
    if (error || real == home) return {home};
    return {home, real};
}

/// A log line as it may leave the machine: the player's files are named from the data folder, and anything else in
/// their home folder from "~", so that neither the path of that folder nor the name of the player in it goes out.
std::string WithoutHomeFolder(std::string text) {
    Replace(text, DataFolder::Path() + "/", "");
    for (const std::string& home : HomeFolders()) Replace(text, home, "~");
    return text;
}

/// Still right when the 32-bit clock wraps between the two.
int SecondsBetween(int start, int end) {
    return static_cast<int>(static_cast<std::uint32_t>(end) - static_cast<std::uint32_t>(start));
}

}  // namespace

void QueloraAnalytics::Describe(Fields& fields) {
    fields("useHTTPS", useHTTPS)("useOfflineCache", useOfflineCache);
}

void QueloraAnalytics::OnCreate() {
    if (Instance) return DestroyComponent();
    Instance = this;
    if (!AnalyticsClient) AnalyticsClient = Object().AddComponent<quelora::AnalyticsClient>();
    appVersion = Application::Version();
    AppName = Application::ProductName();
    StartSession();
    Log::MessageLogged().Subscribe(this, &QueloraAnalytics::Callback_HandleLog);
}

void QueloraAnalytics::StartSession() {
    AnalyticsClient->Initialise({.TrackingId = GetTrackingID(),
                                 .ClientId = FindClientId(),
                                 .AppName = AppName,
                                 .AppVersion = appVersion,
                                 .SecureOnly = useHTTPS,
                                 .QueuePath = GetOfflineCachePath()});
    AnalyticsClient->SendScreenHit("GameStarted");
    _startSessionTime = GetPOSIXTime();
}

void QueloraAnalytics::EndSession() {
    if (!AnalyticsClient) return;
    const std::pair<const char*, int> summary[] = {
        {"SessionDuration", SecondsBetween(_startSessionTime, GetPOSIXTime())},
        {"StoryMapsPlayed", _storyMapsPlayedThisSession},
        {"OnlineMapsPlayed", _onlineMapsPlayedThisSession},
        {"EditorMapsStarted", _editorMapsStarted}};
    for (const auto& [label, value] : summary)
        AnalyticsClient->SendEventHit("SessionEvents", "EndSession", label, value);
}

void QueloraAnalytics::StartEditor() {
    _startEditorTime = GetPOSIXTime();
    ++_editorMapsStarted;
}

void QueloraAnalytics::EndEditor() {
    if (!_startEditorTime) return;
    AnalyticsClient->SendEventHit("EditorEvents", "EndEditorSession", "EditorSessionDuration",
                                  SecondsBetween(*_startEditorTime, GetPOSIXTime()));
    _startEditorTime.reset();
}

void QueloraAnalytics::RestartEditor() {
    EndEditor();
    StartEditor();
}

std::string QueloraAnalytics::FindClientId() {
    std::string id = Preferences::GetString(CLIENT_ID_KEY);
    if (id.size() >= SHORTEST_CLIENT_ID) return id;
    NewUserSignUp();
    id = fmt::format("{:08X}{:08x}{:08X}", static_cast<std::uint32_t>(GetPOSIXTime()),
                     Random::Index(std::numeric_limits<std::int32_t>::max()), DeviceValue());
    Preferences::SetString(CLIENT_ID_KEY, id);
    return id;
}

void QueloraAnalytics::NewUserSignUp() {
    AnalyticsClient->SendScreenHit("NewUser");
}

int QueloraAnalytics::GetPOSIXTime() {
    return static_cast<std::int32_t>(Time::PosixSeconds());
}

std::string QueloraAnalytics::GetTrackingID() {
    const auto& service = Settings::Current().Analytics;
    return service ? service->TrackingId : "";
}

std::string QueloraAnalytics::GetOfflineCachePath() const {
    return useOfflineCache ? DataFolder::Path() + "/" + OFFLINE_CACHE_FILE_NAME : "";
}

// The log keeps no stack traces, so the place for one after the colon stays empty.
void QueloraAnalytics::Callback_HandleLog(const LogMessage& message) {
    if (message.Type != LogType::Error || message.Text == prevExceptionLogString) return;
    prevExceptionLogString = message.Text;
    AnalyticsClient->SendExceptionHit(fmt::format("(Error){}:\n", WithoutHomeFolder(message.Text)), false);
}

}  // namespace quelora
