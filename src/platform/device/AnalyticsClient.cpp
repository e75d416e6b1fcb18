/*
 * Queues hits in memory, posts them in batches and keeps unacknowledged ones in a file. A hit
 * enters through `Add`, is stamped, and stays in `_hits` while a request carries it; `Posted` then
 * removes it or frees it for another try. `OnFrame` starts a batch when none is under way and the
 * retry time has passed. Until `Initialise` has run, hits merely gather, because there is no
 * address yet.
 */
#include "platform/device/AnalyticsClient.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <regex>

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/net/Http.h"
#include "platform/scene/Fields.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"

namespace quelora {

REGISTER_COMPONENT(AnalyticsClient);

// Failures are logged as warnings: an error would come straight back as another hit.
namespace {

using Json = nlohmann::json;

constexpr int NOT_POSTED = 0;
constexpr double TIME_LIMIT_SECONDS = 15;
constexpr std::size_t MAX_DESCRIPTION_BYTES = 2000;
/// Room for a full queue of the longest hits, with every byte escaped.
constexpr std::size_t MAX_QUEUE_BYTES = std::size_t{4} << 20;

bool IsSecure(const std::string& address) {
    // The port and slash at the end matter: without them a host whose name merely begins with
    // "localhost" would pass for this machine.
    static const std::regex SECURE(R"(^(https://|http://(localhost|127\.0\.0\.1|\[::1\])(:\d+)?(/|$)))");
    return std::regex_search(address, SECURE, std::regex_constants::match_continuous);
}

/// An error line may quote bytes that are not text.
std::string ToText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Hits are flat, so an entry of the file with a nested value or without a type cannot be one.
bool IsHit(const Json& json) {
    return json.is_object() && json.contains("type") && std::ranges::all_of(json, &Json::is_primitive);
}

}  // namespace

struct AnalyticsClient::Hit {
    Json Fields;
    /// The request that is carrying it.
    int Batch = NOT_POSTED;
};

// Defined here because the vector of hits needs the whole `Hit`, which the header only declares.
AnalyticsClient::AnalyticsClient() = default;
AnalyticsClient::~AnalyticsClient() = default;

void AnalyticsClient::Initialise(Setup setup) {
    // Comes first, because the address check, the stamps and the path of the queue all read it.
    _setup = std::move(setup);
    _isInitialised = true;
    const auto& service = Settings::Current().Analytics;
    _address = service ? service->Address : "";
    if (!_address.empty() && _setup.SecureOnly && !IsSecure(_address)) {
        Log::Warning("Nothing is sent to the analytics service, because its address is not https");
        _address.clear();
    }
    // From here on `Add` returns at once. A stored queue stays on disk, since `WriteQueue` does
    // nothing without an address.
    if (_address.empty()) return _hits.clear();

    // `Add` stamped these from an empty setup; this overwrites every stamped field, the time
    // included.
    for (Hit& early : _hits) Stamp(early);
    const std::vector<Hit> waiting = ReadQueue();
    // Stored hits are older than those of this run, so they go to the front, where `DropOldest`
    // cuts. They keep the stamps they were stored with.
    _hits.insert(_hits.begin(), waiting.begin(), waiting.end());
    DropOldest();
}

void AnalyticsClient::SendScreenHit(const std::string& screenName) {
    Add({{"type", "screen"}, {"name", screenName}});
}

void AnalyticsClient::SendEventHit(const std::string& category, const std::string& action, const std::string& label,
                                   int value) {
    Add({{"type", "event"}, {"category", category}, {"action", action}, {"label", label}, {"value", value}});
}

void AnalyticsClient::SendExceptionHit(const std::string& description, bool isFatal) {
    // The cut counts bytes and may split a character; `ToText` replaces the broken piece.
    Add({{"type", "exception"}, {"description", description.substr(0, MAX_DESCRIPTION_BYTES)}, {"fatal", isFatal}});
}

void AnalyticsClient::Add(Json fields) {
    if (_isInitialised && _address.empty()) return;
    _hits.push_back({std::move(fields)});
    Stamp(_hits.back());
    DropOldest();
}

// Each hit says where it comes from, because it may be sent by a later version of the game.
void AnalyticsClient::Stamp(Hit& hit) const {
    hit.Fields.update({{"tracking_id", _setup.TrackingId},
                       {"client_id", _setup.ClientId},
                       {"app_name", _setup.AppName},
                       {"app_version", _setup.AppVersion},
                       {"time", Time::PosixSeconds()}});
}

void AnalyticsClient::DropOldest() {
    // With 203 hits the first 3 go, even if a request carries them; `Posted` looks for batch
    // numbers, not positions, so that does no harm.
    if (_hits.size() > MAX_QUEUED_HITS) _hits.erase(_hits.begin(), _hits.end() - MAX_QUEUED_HITS);
}

void AnalyticsClient::OnFrame() {
    const bool isPosting = std::ranges::any_of(_hits, [](const Hit& hit) { return hit.Batch != NOT_POSTED; });
    if (!isPosting && Time::Now() >= _retryTime) Post();
}

void AnalyticsClient::OnFocusChanged(bool hasFocus) {
    if (!hasFocus) WriteQueue();
}

void AnalyticsClient::OnQuit() {
    // `Post` is called directly, so a pending retry time does not hold back this last try. The
    // queue is written last, to leave out what was acknowledged by then.
    if (_address.empty()) return;
    Post();
    Http::Drain();
    WriteQueue();
}

void AnalyticsClient::Post() {
    if (_address.empty() || std::ranges::count(_hits, NOT_POSTED, &Hit::Batch) == 0) return;
    // Counts from 1, so that no batch number equals `NOT_POSTED`.
    const int batch = ++_batchesPosted;
    Json hits = Json::array();
    for (Hit& hit : _hits) {
        if (hit.Batch != NOT_POSTED) continue;
        hit.Batch = batch;
        hits.push_back(hit.Fields);
    }
    HttpRequest request = HttpRequest::Json(_address, ToText({{"hits", hits}}));
    request.TimeLimit = TIME_LIMIT_SECONDS;
    // The answer may come after the component is gone, hence the reference that is tested before
    // use.
    Http::Send(std::move(request), [client = Ref<AnalyticsClient>(this), batch](const Result<std::string>& answer) {
        if (client) client->Posted(batch, answer.has_value());
    });
}

void AnalyticsClient::Posted(int batch, bool hasArrived) {
    if (hasArrived) std::erase_if(_hits, [batch](const Hit& hit) { return hit.Batch == batch; });
    for (Hit& hit : _hits) {
        if (hit.Batch == batch) hit.Batch = NOT_POSTED;
    }
    // After a failure at 100 seconds the next try is at 160; after a success the next frame may
    // post what has gathered meanwhile.
    _retryTime = hasArrived ? 0 : Time::Now() + RETRY_SECONDS;
    WriteQueue();
}

std::vector<AnalyticsClient::Hit> AnalyticsClient::ReadQueue() const {
    if (_setup.QueuePath.empty() || !Files::Exists(_setup.QueuePath)) return {};
    // Parsing without exceptions turns damaged text into a discarded value, which is not an array
    // and so is refused below.
    const Json queue = Json::parse(Files::Read(_setup.QueuePath, MAX_QUEUE_BYTES).value_or(""), nullptr, false);
    if (!queue.is_array() || !std::ranges::all_of(queue, IsHit)) {
        Log::Warning("The analytics queue is damaged, and is dropped");
        return {};
    }
    std::vector<Hit> hits;
    for (const Json& fields : queue) hits.push_back({fields});
    return hits;
}

void AnalyticsClient::WriteQueue() const {
    if (_address.empty() || _setup.QueuePath.empty()) return;
    Json queue = Json::array();
    // The batch is not stored: a hit under way counts as unsent after a restart, and may reach the
    // service twice.
    for (const Hit& hit : _hits) queue.push_back(hit.Fields);
    const auto stored = _hits.empty() ? Files::Delete(_setup.QueuePath) : Files::Write(_setup.QueuePath, ToText(queue));
    if (!stored) Log::Warning("The analytics queue cannot be kept: {}", stored.error());
}

}  // namespace quelora
