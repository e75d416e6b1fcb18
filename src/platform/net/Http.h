#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Result.h"

namespace quelora {

/// Names and values, in the order they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string Url;
    /// With a body the request is a POST, without one a GET.
    std::optional<std::string> Body;
    std::string ContentType;
    std::string UserAgent;
    /// For the whole transfer, in seconds of the game's clock; without one, `Http::LONGEST_SECONDS`.
    std::optional<double> TimeLimit;

    static HttpRequest Form(std::string url, const FormFields& fields);
    static HttpRequest Json(std::string url, std::string json);
};

/// A request on its way.
struct HttpTransfer {
    /// From 0 to 1.
    float UploadProgress = 0, DownloadProgress = 0;
    /// Once the transfer has ended: the body of a 2xx answer, or else why there is none. The reason quotes neither the
    /// request nor the answer.
    std::optional<Result<std::string>> Outcome;
};

/// The HTTP client. It never blocks a frame, verifies certificates and follows no redirect: a request goes to the
/// address it was given or nowhere. Its time limits run on the game's clock.
namespace Http {

/// A transfer that moves no byte for so many seconds counts as a broken connection, and so does a longer answer.
inline constexpr double STALL_SECONDS = 30;
inline constexpr std::size_t MAX_ANSWER_BYTES = std::size_t{32} << 20;
/// So does one that moves fewer bytes than this a second over a span of `STALL_SECONDS`: less than one full network
/// packet (some 1,500 bytes) in that time is a trickle, not a line. The slowest phone data, GPRS on a weak signal,
/// still moves a kilobyte or more a second.
inline constexpr double SLOWEST_BYTES_PER_SECOND = 50;
/// A slow phone line that a player may still download the largest answer over: 256 kbit/s, as on a weak 3G signal.
inline constexpr double SLOW_LINE_BYTES_PER_SECOND = 32 << 10;
/// On that line the largest answer takes some 17 minutes; a quarter more leaves room for the request and weak moments.
inline constexpr double HEADROOM = 1.25;
/// No request lasts longer, so that a service that trickles just fast enough cannot hold the game for good.
inline constexpr double LONGEST_SECONDS = HEADROOM * static_cast<double>(MAX_ANSWER_BYTES) / SLOW_LINE_BYTES_PER_SECOND;

using Completion = std::function<void(const Result<std::string>&)>;

/// Letting go of the transfer cancels it.
[[nodiscard]] std::shared_ptr<const HttpTransfer> Start(HttpRequest request);
/// For a request that nobody holds on to. `whenDone` is called from `Poll` or `Drain`, once the transfer has ended.
void Send(HttpRequest request, Completion whenDone = {});

/// Moves every transfer on. The engine calls this at the start of each frame.
void Poll();
bool IsBusy();
/// For when the game quits: gives what `Send` has started up to one real second to get through, and ends the rest.
void Drain();

/// The fields as the body of a form, or as the query of an address.
std::string UrlEncode(const FormFields& fields);

}  // namespace Http
}  // namespace quelora
