#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/base/Result.h"

namespace httplib {
class Server;
struct Response;
}  // namespace httplib

namespace quelora {

/// An HTTP server that only this computer can reach. It serves on threads of its own until it is destroyed.
class LoopbackServer {
public:
    static constexpr int ANY_PORT = 0;

    /// Given every GET, whose body is empty, and every POST.
    using Handler = std::function<void(const std::string& path, const std::string& body, httplib::Response&)>;

    static Result<std::unique_ptr<LoopbackServer>> Start(Handler handler, int port = ANY_PORT);
    ~LoopbackServer();

    int Port() const { return _port; }
    /// Without a closing slash.
    std::string Address() const;

private:
    explicit LoopbackServer(Handler handler);

    std::unique_ptr<httplib::Server> _server;
    std::thread _listener;
    int _port = ANY_PORT;
};

}  // namespace quelora
