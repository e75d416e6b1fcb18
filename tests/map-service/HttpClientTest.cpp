// The platform's HTTP client, tested here because it takes a server.

#include <gmock/gmock.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>

#include "map-service/LoopbackServer.h"
#include "platform/base/RunState.h"
#include "platform/base/Time.h"
#include "platform/net/Http.h"

namespace quelora {
namespace {

using namespace testing;

/// The one that asks for a POST to be sent again as it was.
constexpr int TEMPORARY_REDIRECT = 307;

// The test's own thread drives the client through Fetch or LetThrough, while `Serve` answers on
// the server's side and may block there. What the two share is either atomic, as `Received` is, or
// guarded by `_paceLock`.
class HttpClientTest : public Test {
    // Before the server, which may be using them until it has stopped.
    std::mutex _paceLock;
    std::condition_variable _paced;
    // Both are running totals, guarded by `_paceLock`. Their difference is what the paced answer
    // may still send, so with 3,000 let through and 1,000 sent it owes 2,000.
    std::size_t _bytesLetThrough = 0, _bytesSent = 0;
    bool _isEnding = false;

protected:
    // This body runs before any member is destroyed, so a paced answer still waiting for bytes is
    // woken while the server exists. Otherwise stopping the server could wait for a handler that
    // nothing will wake.
    ~HttpClientTest() override {
        {
            const std::scoped_lock lock(_paceLock);
            // Set under the lock, so that the waiting side cannot test its condition, miss the
            // change and then sleep through the notification.
            _isEnding = true;
        }
        _paced.notify_all();
        ResetRunState();
    }

    // Polls without a pause or a time limit of its own, so it returns once the transfer has either
    // its answer or its error.
    static Result<std::string> Fetch(HttpRequest request) {
        const auto transfer = Http::Start(std::move(request));
        while (!transfer->Outcome) Http::Poll();
        return *transfer->Outcome;
    }

    /// "/to/ADDRESS" redirects there, as a service that has moved would; "/paced" sends the bytes of `LetThrough`;
    /// anything else is echoed.
    void Serve(const std::string& path, const std::string& body, httplib::Response& response) {
        // Counted before the path is looked at, so redirects and paced answers count as well.
        // Tests read it to learn whether a request got here.
        ++Received;
        if (path.starts_with("/to/")) return response.set_redirect(path.substr(4), TEMPORARY_REDIRECT);
        // The body follows the path with nothing between them, so a form posted to "/" comes back
        // as "/data=...".
        if (path != "/paced") return response.set_content(path + body, "text/plain");
        // Of the largest size, so that the game can tell how much of it has arrived.
        response.set_content_provider(
            Http::MAX_ANSWER_BYTES, "application/octet-stream", [this](auto, auto, httplib::DataSink& sink) {
                std::unique_lock lock(_paceLock);
                // The condition is tested before sleeping too, so bytes let through before this
                // answer began are not missed.
                _paced.wait(lock, [this] { return _isEnding || _bytesLetThrough > _bytesSent; });
                // Returning false makes httplib give up the response, which frees the handler.
                if (_isEnding) return false;
                const std::string bytes(_bytesLetThrough - _bytesSent, '0');
                _bytesSent = _bytesLetThrough;
                // The write may block while the client is not reading, and LetThrough needs the
                // lock before it goes on to poll.
                lock.unlock();
                return sink.write(bytes.data(), bytes.size());
            });
    }

    /// Lets the paced answer send so many more bytes, and moves the transfer on until they have arrived or it has
    /// ended.
    void LetThrough(std::size_t count, const HttpTransfer& transfer) {
        // Holds the new total, not `count`, because progress is measured from the start of the
        // answer. It is copied under the lock for use after it.
        std::size_t sent = 0;
        {
            const std::scoped_lock lock(_paceLock);
            sent = _bytesLetThrough += count;
        }
        _paced.notify_all();
        const float arrived = static_cast<float>(sent) / static_cast<float>(Http::MAX_ANSWER_BYTES);
        while (!transfer.Outcome && transfer.DownloadProgress < arrived) Http::Poll();
    }

    std::atomic<int> Received = 0;
    std::unique_ptr<LoopbackServer> Server =
        LoopbackServer::Start(std::bind_front(&HttpClientTest::Serve, this)).value();
    // Has to stay below `Server`: members are initialised in the order of their declaration, and
    // this one reads the server's address.
    const std::string Here = Server->Address();
};

TEST_F(HttpClientTest, AFormArrivesEscapedInOrderAndWholeHoweverLarge) {
    const std::string large(3'000'000, 'x');
    const auto echo = Fetch(HttpRequest::Form(Here + "/", {{"data", "a+b/="}, {"b&c", "é " + large}}));
    // In a form a bare "+" would read as a space, so it becomes %2B, while the real space becomes
    // %20 and "é" its two UTF-8 bytes. Comparing inside EXPECT_TRUE keeps three megabytes out of a
    // failure message.
    EXPECT_TRUE(echo == "/data=a%2Bb%2F%3D&b%26c=%C3%A9%20" + large);
}

TEST_F(HttpClientTest, ARedirectIsAFailureAndNothingIsSentWhereItPoints) {
    // Shares this fixture's `Serve`, so a redirect followed to either server would raise the same
    // `Received`.
    const auto elsewhere = LoopbackServer::Start([this](auto&&... request) { Serve(request...); }).value();
    // In turn another port, the same port under another host name, the very same server, another
    // scheme and a local file. `Here.substr(4)` drops "http", so that "https" can stand before the
    // rest.
    const std::string targets[] = {elsewhere->Address() + "/",
                                   "http://localhost:" + std::to_string(Server->Port()) + "/", Here + "/there",
                                   "https" + Here.substr(4) + "/", "file:///etc/passwd"};
    for (const std::string& target : targets) {
        for (HttpRequest request :
             {HttpRequest{Here + "/to/" + target}, HttpRequest::Form(Here + "/to/" + target, {{"data", "sealed"}})}) {
            EXPECT_EQ(Fetch(std::move(request)).error(), "HTTP status 307") << target;
        }
    }
    // Five targets, each asked for once plainly and once with a form, make ten requests. An
    // eleventh would mean that a redirect had been followed to one of the servers.
    EXPECT_EQ(Received, 2 * std::size(targets));
    EXPECT_EQ(Fetch({"file:///etc/passwd"}).error(), "Unsupported protocol");
}

struct Pace {
    const char* Name;
    /// Each step, the game's clock moves on by so many seconds and then the answer sends so many bytes.
    double Seconds;
    std::size_t Bytes;
    /// Empty when the whole answer, of the largest size, arrives.
    std::string Failure;
    /// The game's time by which it ends.
    double EndsBy;

    // PrintToStringParamName makes the test's name from this, so `Name` must be unique and hold
    // just letters, digits and underscores.
    friend void PrintTo(const Pace& pace, std::ostream* out) { *out << pace.Name; }
};

class HttpPaceTest : public HttpClientTest, public WithParamInterface<Pace> {};

TEST_P(HttpPaceTest, ATransferEndsBrokenOnceItCrawlsButNotOnASlowLine) {
    const Pace& pace = GetParam();
    // The game's clock stands still until the request has reached the server, so the time taken to
    // connect is not part of the measured pace.
    const auto transfer = Http::Start({Here + "/paced"});
    while (Received == 0) Http::Poll();
    // The clock moves first and the poll after it, so the transfer is judged at the new time
    // before more bytes come. That poll may end it, hence the second look at `Outcome`. `EndsBy`
    // bounds the loop if it does not end.
    while (!transfer->Outcome && Time::Now() < pace.EndsBy) {
        Time::BeginFrame(pace.Seconds);
        Http::Poll();
        if (!transfer->Outcome) LetThrough(pace.Bytes, *transfer);
    }
    ASSERT_TRUE(transfer->Outcome) << "still going at " << Time::Now() << " s";
    if (pace.Failure.empty()) {
        ASSERT_TRUE(*transfer->Outcome) << transfer->Outcome->error();
        EXPECT_EQ(transfer->Outcome->value().size(), Http::MAX_ANSWER_BYTES);
    } else {
        EXPECT_EQ(transfer->Outcome->error(), pace.Failure);
    }
}

// Used both as the step's length and as a factor of its bytes, so that the slow line runs at
// exactly SLOW_LINE_BYTES_PER_SECOND.
constexpr std::size_t SLOW_LINE_SECONDS = 16;

// One byte in 20 seconds counts as a stall. A thousand in 10 seconds, 100 a second, is enough not
// to, but runs into the overall limit, for which `EndsBy` leaves one more step of 10 seconds.
INSTANTIATE_TEST_SUITE_P(, HttpPaceTest,
                         Values(Pace{"Trickles", 20, 1, "The transfer is too slow", 2 * Http::STALL_SECONDS},
                                Pace{"CrawlsAboveTheFloor", 10, 1000, "The time limit has passed",
                                     Http::LONGEST_SECONDS + 10},
                                Pace{"SlowPhoneLine", SLOW_LINE_SECONDS,
                                     SLOW_LINE_SECONDS* static_cast<std::size_t>(Http::SLOW_LINE_BYTES_PER_SECOND), "",
                                     Http::LONGEST_SECONDS}),
                         PrintToStringParamName());

TEST_F(HttpClientTest, ACertificateThatNobodyVouchesForIsRefused) {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                             EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // The issuer is the certificate's own subject and the key that signs it is its own, so no
    // authority stands behind it.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from now for an hour, so that its dates are no reason to refuse it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer server(certificate.get(), key.get());
    server.Get("/", [](const httplib::Request&, httplib::Response&) {});
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    // Declared after the server, so it is joined before the server is destroyed. The join waits
    // for listening to end, which is why `stop` comes before the assertion that may return early.
    const std::jthread listener([&] { server.listen_after_bind(); });
    const auto outcome = Fetch({"https://127.0.0.1:" + std::to_string(port) + "/"});
    server.stop();
    ASSERT_FALSE(outcome);
    EXPECT_THAT(outcome.error(), HasSubstr("certificate"));
}

TEST_F(HttpClientTest, WhatWasSentGetsThroughAtQuitButWhatWasLetGoDoesNot) {
    // Dropping the returned handle gives the transfer up, so the client is no longer busy after
    // one poll.
    std::ignore = Http::Start({Here + "/"});
    Http::Poll();
    EXPECT_FALSE(Http::IsBusy());

    Http::Send(HttpRequest::Json(Here + "/", "{}"));
    Http::Drain();
    // Counts the request that Drain waited for. Had the dropped one arrived as well, this would be
    // 2.
    EXPECT_EQ(Received, 1);
}

}  // namespace
}  // namespace quelora
