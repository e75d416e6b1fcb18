/*
 * Runs HTTP transfers on libcurl's multi interface, a little at each call of `Poll`. `Start` and
 * `Send` both put an `Exchange` into the run's `Client`; the first shares its `HttpTransfer` with
 * the caller, the second leaves a callback. `Poll` drops what was let go, moves bytes, checks the
 * time limits, and then takes ended exchanges out and calls their callbacks. `Drain` repeats
 * `Poll` against a real-time deadline and then discards the client.
 */
#include "platform/net/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <chrono>
#include <list>

#include "platform/base/LateFunction.h"
#include "platform/base/RunState.h"
#include "platform/base/Time.h"

namespace quelora {
namespace {

constexpr auto LIBRARY = "libcurl.so.4";
LATE_FUNCTION(LIBRARY, curl_easy_cleanup);
LATE_FUNCTION(LIBRARY, curl_easy_escape);
LATE_FUNCTION(LIBRARY, curl_easy_getinfo);
LATE_FUNCTION(LIBRARY, curl_easy_init);
LATE_FUNCTION(LIBRARY, curl_easy_setopt);
LATE_FUNCTION(LIBRARY, curl_easy_strerror);
LATE_FUNCTION(LIBRARY, curl_free);
LATE_FUNCTION(LIBRARY, curl_global_init);
LATE_FUNCTION(LIBRARY, curl_multi_add_handle);
LATE_FUNCTION(LIBRARY, curl_multi_cleanup);
LATE_FUNCTION(LIBRARY, curl_multi_info_read);
LATE_FUNCTION(LIBRARY, curl_multi_init);
LATE_FUNCTION(LIBRARY, curl_multi_perform);
LATE_FUNCTION(LIBRARY, curl_multi_poll);
LATE_FUNCTION(LIBRARY, curl_multi_remove_handle);
LATE_FUNCTION(LIBRARY, curl_slist_append);
LATE_FUNCTION(LIBRARY, curl_slist_free_all);

constexpr std::chrono::seconds LONGEST_DRAIN{1};
constexpr int DRAIN_STEP_MILLISECONDS = 10;
/// A transfer gets one turn a frame, so the size of its buffers is what limits its speed.
constexpr long BUFFER_BYTES = 512 << 10;
constexpr auto TOO_LARGE = "The answer is too large";

// libcurl gives a length of -1 or 0 when it knows none, and the progress then stays at 0.
float Share(curl_off_t part, curl_off_t whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

/// One transfer, for as long as libcurl knows of it.
class Exchange {
public:
    const std::shared_ptr<HttpTransfer> Transfer = std::make_shared<HttpTransfer>();
    /// Set when the transfer goes on without anybody holding it.
    Http::Completion WhenDone;

    Exchange(CURLM* multi, HttpRequest request) : _multi(multi), _request(std::move(request)) {
        // A failure here only sets the outcome. The exchange still joins the list, and the next
        // `Poll` reports it like any other ended transfer.
        if (!Configure() || curl_multi_add_handle(_multi, _easy) != CURLM_OK) Fail("The transfer could not be started");
    }
    // libcurl keeps the address of this object for `Receive` and `MoveBytes`, so it must never be
    // copied or moved. That is why the exchanges live in a list, whose nodes stay where they are
    // even when spliced.
    Exchange(const Exchange&) = delete;
    ~Exchange() {
        // The handle has to leave the multi handle before it is cleaned up, and the headers are
        // freed last because the handle refers to them.
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    // A use count of 1 means that only this exchange still holds the transfer. `Send` always sets
    // `WhenDone`, so its requests are never taken for abandoned.
    bool IsAbandoned() const { return !WhenDone && Transfer.use_count() == 1; }

    void Finish(CURLcode code) {
        // The write error is what libcurl reports after `Receive` has refused bytes.
        if (code == CURLE_WRITE_ERROR || code == CURLE_FILESIZE_EXCEEDED) return Fail(TOO_LARGE);
        if (code != CURLE_OK) return Fail(curl_easy_strerror(code));
        const long status = Info<long>(CURLINFO_RESPONSE_CODE);
        // Integer division keeps the first digit: 204 gives 2 and passes, 301 gives 3 and fails.
        if (status / 100 != 2) return Fail(fmt::format("HTTP status {}", status));
        Transfer->UploadProgress = Transfer->DownloadProgress = 1;
        Transfer->Outcome = std::move(_answer);
    }

    void WatchProgress() {
        const auto sent = Info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T),
                   received = Info<curl_off_t>(CURLINFO_SIZE_DOWNLOAD_T);
        Transfer->UploadProgress = Share(sent, Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_UPLOAD_T));
        Transfer->DownloadProgress = Share(received, Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T));

        // Headers count as movement too, so a server that has sent nothing but headers so far is
        // not yet stalled.
        if (const char* breakdown = Breakdown(sent + received + Info<long>(CURLINFO_HEADER_SIZE))) Fail(breakdown);
    }

private:
    /// Why a transfer that has moved so many bytes by now counts as broken, if it does.
    const char* Breakdown(curl_off_t moved) {
        const double now = Time::Now();
        // `std::exchange` stores the new count and returns the old one, so a change in the total
        // restarts the stall clock.
        if (std::exchange(_bytesMoved, moved) != moved) _movedAt = now;
        if (now - _movedAt >= Http::STALL_SECONDS) return "The transfer has stalled";
        if (now - _startedAt >= _request.TimeLimit.value_or(Http::LONGEST_SECONDS)) return "The time limit has passed";

        const double span = now - _spanStartedAt;
        if (span < Http::STALL_SECONDS) return nullptr;
        // Over a span of 30 seconds this asks for 50 * 30 = 1500 bytes. A transfer that moves one
        // byte every 20 seconds passes the stall test above but ends here. One that is fast enough
        // starts a new span, so an early burst cannot make up for a later trickle.
        if (static_cast<double>(moved - _movedBeforeSpan) < Http::SLOWEST_BYTES_PER_SECOND * span)
            return "The transfer is too slow";
        _spanStartedAt = now;
        _movedBeforeSpan = moved;
        return nullptr;
    }

    template <class T>
    bool Set(CURLoption option, T value) {
        // The option is passed through a variadic call without conversion, so `value` must already
        // have the type that libcurl expects, such as `0L` rather than `0`.
        return curl_easy_setopt(_easy, option, value) == CURLE_OK;
    }

    template <class T>
    T Info(CURLINFO what) const {
        T value{};
        curl_easy_getinfo(_easy, what, &value);
        return value;
    }

    bool Configure() {
        const char* scheme = _request.Url.starts_with("http://") ? "http" : "https";
        // Not followed, a redirect ends as the failure that its status says. Followed, it would carry a sealed request,
        // which can be replayed, to whoever it names; and a 301, 302 or 303 would turn a POST into a GET that lost it.
        const bool isSafe = Set(CURLOPT_PROTOCOLS_STR, scheme) && Set(CURLOPT_FOLLOWLOCATION, 0L) &&
                            Set(CURLOPT_SSL_VERIFYPEER, 1L) && Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // Ends a transfer whose stated length is too large; `Receive` counts the bytes themselves,
        // which covers an answer without a stated length.
        Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(Http::MAX_ANSWER_BYTES));
        Set(CURLOPT_BUFFERSIZE, BUFFER_BYTES);
        Set(CURLOPT_UPLOAD_BUFFERSIZE, BUFFER_BYTES);
        // Or cancelling would wait for a name lookup that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
        // Leads `MoveBytes` from a finished handle back to its exchange.
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Exchange::Receive);
        // To a proxy, this address would mean itself.
        if (_request.Url.starts_with("http://127.0.0.1:")) Set(CURLOPT_PROXY, "");
        if (!_request.UserAgent.empty()) Set(CURLOPT_USERAGENT, _request.UserAgent.c_str());
        if (_request.Body) ConfigurePost();
        return isSafe && Set(CURLOPT_URL, _request.Url.c_str());
    }

    void ConfigurePost() {
        _headers = curl_slist_append(_headers, ("Content-Type: " + _request.ContentType).c_str());
        // Without this, a large body waits for the server's leave.
        _headers = curl_slist_append(_headers, "Expect:");
        Set(CURLOPT_HTTPHEADER, _headers);
        // libcurl does not copy the body, so it must stay unchanged in `_request` until the handle
        // is gone. The explicit size lets it contain zero bytes.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body->size()));
        Set(CURLOPT_POSTFIELDS, _request.Body->data());
    }

    static std::size_t Receive(char* bytes, std::size_t /*always one*/, std::size_t count, void* exchange) {
        std::string& answer = static_cast<Exchange*>(exchange)->_answer;
        // Returning fewer bytes than were offered makes libcurl abort the transfer. An answer of
        // exactly the limit is still accepted.
        if (answer.size() + count > Http::MAX_ANSWER_BYTES) return 0;
        answer.append(bytes, count);
        return count;
    }

    void Fail(std::string reason) { Transfer->Outcome = Result<std::string>(Failure(std::move(reason))); }

    CURLM* _multi;
    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
    HttpRequest _request;
    std::string _answer;
    curl_off_t _bytesMoved = 0, _movedBeforeSpan = 0;
    // The later two copy `_startedAt`, so it must be declared first.
    double _startedAt = Time::Now(), _movedAt = _startedAt, _spanStartedAt = _startedAt;
};

struct Client {
    // Declared before the exchanges so that it is destroyed after them: their destructors still
    // take their handles out of it.
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> Multi{curl_multi_init(), curl_multi_cleanup};
    std::list<Exchange> Exchanges;
};

/// Made for the first request of a run.
auto& client = RunState<std::unique_ptr<Client>>();

Exchange& Begin(HttpRequest request) {
    // Runs once per process, while the client is made anew for a run or after `Drain`; it must
    // come before `curl_multi_init`.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (!client) client = std::make_unique<Client>();
    return client->Exchanges.emplace_back(client->Multi.get(), std::move(request));
}

void MoveBytes() {
    int count = 0;
    curl_multi_perform(client->Multi.get(), &count);
    // `Finish` only records the outcome. Removing the handle inside this loop would invalidate
    // `message`, so that waits until the exchange is destroyed.
    while (const CURLMsg* message = curl_multi_info_read(client->Multi.get(), &count)) {
        void* exchange = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
        if (message->msg == CURLMSG_DONE) static_cast<Exchange*>(exchange)->Finish(message->data.result);
    }
}

void AppendEscaped(std::string& out, const std::string& text) {
    const std::unique_ptr<char, void (*)(void*)> escaped(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    if (escaped) out += escaped.get();
}

}  // namespace

HttpRequest HttpRequest::Form(std::string url, const FormFields& fields) {
    return {.Url = std::move(url), .Body = Http::UrlEncode(fields), .ContentType = "application/x-www-form-urlencoded"};
}

HttpRequest HttpRequest::Json(std::string url, std::string json) {
    return {.Url = std::move(url), .Body = std::move(json), .ContentType = "application/json"};
}

std::shared_ptr<const HttpTransfer> Http::Start(HttpRequest request) {
    return Begin(std::move(request)).Transfer;
}

void Http::Send(HttpRequest request, Completion whenDone) {
    // An empty callback is replaced by one that does nothing, because an exchange without a
    // callback is dropped once nobody holds its transfer.
    Begin(std::move(request)).WhenDone = whenDone ? std::move(whenDone) : [](const Result<std::string>&) {};
}

void Http::Poll() {
    if (!IsBusy()) return;
    auto& exchanges = client->Exchanges;
    exchanges.remove_if(std::mem_fn(&Exchange::IsAbandoned));
    MoveBytes();

    // Taken out before anybody is told, since a callback may start another request.
    std::list<Exchange> ended;
    for (auto next = exchanges.begin(); next != exchanges.end();) {
        // Steps on before the splice, which would otherwise carry the loop's iterator over into
        // `ended`.
        const auto exchange = next++;
        // This may set the outcome itself, so the next line tests it again and a broken transfer
        // ends in the same frame.
        if (!exchange->Transfer->Outcome) exchange->WatchProgress();
        if (exchange->Transfer->Outcome) ended.splice(ended.end(), exchanges, exchange);
    }
    for (const Exchange& exchange : ended) {
        if (exchange.WhenDone) exchange.WhenDone(*exchange.Transfer->Outcome);
    }
}

bool Http::IsBusy() {
    return client && !client->Exchanges.empty();
}

void Http::Drain() {
    if (!client) return;
    client->Exchanges.remove_if([](const Exchange& exchange) { return !exchange.WhenDone; });
    // Real time, because the transfers' own limits follow the game's clock. Requests that
    // callbacks start meanwhile share this deadline.
    const auto deadline = std::chrono::steady_clock::now() + LONGEST_DRAIN;
    while (IsBusy() && std::chrono::steady_clock::now() < deadline) {
        curl_multi_poll(client->Multi.get(), nullptr, 0, DRAIN_STEP_MILLISECONDS, nullptr);
        Poll();
    }
    // Destroys what is left without calling its callbacks.
    client.reset();
}

std::string Http::UrlEncode(const FormFields& fields) {
    std::string encoded;
    // The fields `q` = `a b` and `x` = `1&2` become `q=a%20b&x=1%262`: escaping keeps the
    // separators unambiguous.
    for (const auto& [name, value] : fields) {
        if (!encoded.empty()) encoded += '&';
        AppendEscaped(encoded, name);
        encoded += '=';
        AppendEscaped(encoded, value);
    }
    return encoded;
}

}  // namespace quelora
