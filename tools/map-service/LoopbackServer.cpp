#include "map-service/LoopbackServer.h"

#include <fmt/core.h>
#include <httplib.h>

namespace quelora {
namespace {

constexpr auto LOOPBACK = "127.0.0.1";
constexpr std::size_t MAX_BODY_BYTES = std::size_t{32} << 20;

}  // namespace

LoopbackServer::LoopbackServer(Handler handler) : _server(std::make_unique<httplib::Server>()) {
    using namespace httplib;
    _server->Get(".*", [handler](const Request& request, Response& response) { handler(request.path, "", response); });
    // Read here, because by itself the library refuses a form of more than a few kilobytes.
    _server->Post(".*", [handler](const Request& request, Response& response, const ContentReader& read) {
        std::string body;
        const auto append = [&](const char* bytes, std::size_t count) {
            return body.append(bytes, count).size() <= MAX_BODY_BYTES;
        };
        if (!request.is_multipart_form_data() && read(append)) handler(request.path, body, response);
    });
    // An idle connection would hold up the end of the server.
    _server->set_keep_alive_max_count(1);
    // The library's default lets a second server share a port that is taken.
    _server->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
}

Result<std::unique_ptr<LoopbackServer>> LoopbackServer::Start(Handler handler, int port) {
    std::unique_ptr<LoopbackServer> started(new LoopbackServer(std::move(handler)));
    httplib::Server& server = *started->_server;
    started->_port = port == ANY_PORT                      ? server.bind_to_any_port(LOOPBACK)
                     : server.bind_to_port(LOOPBACK, port) ? port
                                                           : -1;
    if (started->_port < 0) return Failure(fmt::format("cannot listen on port {}", port));

    started->_listener = std::thread([&server] { server.listen_after_bind(); });
    // A server that is not running yet would miss being stopped.
    while (!server.is_running()) std::this_thread::yield();
    return started;
}

LoopbackServer::~LoopbackServer() {
    _server->stop();
    if (_listener.joinable()) _listener.join();
}

std::string LoopbackServer::Address() const {
    return fmt::format("http://{}:{}", LOOPBACK, _port);
}

}  // namespace quelora
