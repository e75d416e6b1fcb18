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
    /// For the whole transfer, in seconds of the game's clock.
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

/// The HTTP client. It never blocks a frame, verifies certificates and follows no redirect to another scheme. Its
/// time limits run on the game's clock.
namespace Http {

/// A transfer that moves no byte for so many seconds counts as a broken connection, and so does a longer answer.
inline constexpr double STALL_SECONDS = 30;
inline constexpr std::size_t MAX_ANSWER_BYTES = std::size_t{32} << 20;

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
