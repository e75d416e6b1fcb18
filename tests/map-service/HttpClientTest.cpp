// The platform's HTTP client, tested here because it takes a server.

#include <gmock/gmock.h>
#include <httplib.h>

#include "map-service/LoopbackServer.h"
#include "platform/base/RunState.h"
#include "platform/net/Http.h"

namespace quelora {
namespace {

using namespace testing;

class HttpClientTest : public Test {
protected:
    ~HttpClientTest() override { ResetRunState(); }

    static Result<std::string> Fetch(HttpRequest request) {
        const auto transfer = Http::Start(std::move(request));
        while (!transfer->Outcome) Http::Poll();
        return *transfer->Outcome;
    }

    /// "/to/ADDRESS" redirects there; anything else is echoed.
    void Serve(const std::string& path, const std::string& body, httplib::Response& response) {
        ++Received;
        path.starts_with("/to/") ? response.set_redirect(path.substr(4))
                                 : response.set_content(path + body, "text/plain");
    }

    std::atomic<int> Received = 0;
    std::unique_ptr<LoopbackServer> Server =
        LoopbackServer::Start(std::bind_front(&HttpClientTest::Serve, this)).value();
    const std::string Here = Server->Address();
};

TEST_F(HttpClientTest, AFormArrivesEscapedInOrderAndWholeHoweverLarge) {
    const std::string large(3'000'000, 'x');
    const auto echo = Fetch(HttpRequest::Form(Here + "/", {{"data", "a+b/="}, {"b&c", "é " + large}}));
    EXPECT_TRUE(echo == "/data=a%2Bb%2F%3D&b%26c=%C3%A9%20" + large);
}

TEST_F(HttpClientTest, ItStaysWithTheSchemeItWasGiven) {
    EXPECT_EQ(Fetch({Here + "/to//there"}).value(), "/there");
    for (const std::string& url :
         {Here + "/to/file:///etc/passwd", Here + "/to/https" + Here.substr(4), std::string("file:///etc/passwd")}) {
        EXPECT_EQ(Fetch({url}).error(), "Unsupported protocol") << url;
    }
}

TEST_F(HttpClientTest, ACertificateThatNobodyVouchesForIsRefused) {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                             EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer server(certificate.get(), key.get());
    server.Get("/", [](const httplib::Request&, httplib::Response&) {});
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    const std::jthread listener([&] { server.listen_after_bind(); });
    const auto outcome = Fetch({"https://127.0.0.1:" + std::to_string(port) + "/"});
    server.stop();
    ASSERT_FALSE(outcome);
    EXPECT_THAT(outcome.error(), HasSubstr("certificate"));
}

TEST_F(HttpClientTest, WhatWasSentGetsThroughAtQuitButWhatWasLetGoDoesNot) {
    std::ignore = Http::Start({Here + "/"});
    Http::Poll();
    EXPECT_FALSE(Http::IsBusy());

    Http::Send(HttpRequest::Json(Here + "/", "{}"));
    Http::Drain();
    EXPECT_EQ(Received, 1);
}

}  // namespace
}  // namespace quelora
