/*
 * Gives transport tests a real HTTP peer inside the test process. The constructor opens a
 * listening socket and starts a thread, which takes one connection, collects the request in
 * received_ and then answers or stays silent. The destructor shuts the sockets down to end blocked
 * calls, then joins the thread.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

namespace lantaro {

// A one-connection HTTP server on 127.0.0.1: reads one request and sends `answer`, or, with an
// empty answer, keeps the connection open and silent until it is destroyed (a hung backend).
class LoopbackServer {
  public:
    explicit LoopbackServer(std::string answer) : answer_(std::move(answer)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 1);
        // The port was left at 0, so bind picked a free one; getsockname tells which, for url to
        // use.
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started last, when the socket is listening and the port is known.
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        ::shutdown(listener_, SHUT_RDWR);
        if (client_ >= 0) {
            ::shutdown(client_, SHUT_RDWR);
        }
        // Joined before the sockets are closed, so that Serve cannot use a descriptor that is
        // already closed.
        thread_.join();
        ::close(listener_);
        if (client_ >= 0) {
            ::close(client_);
        }
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // What the request read so far held (complete once the answer has been taken).
    const std::string& received() const { return received_; }

  private:
    void Serve() {
        client_ = ::accept(listener_, nullptr, nullptr);
        if (client_ < 0) {
            return;
        }
        char buffer[4096];
        for (;;) {
            const auto head = received_.find("\r\n\r\n");
            if (head != std::string::npos) {
                const auto field = received_.find("Content-Length: ");
                // 16 is the length of "Content-Length: ". For the body {"username":"ann"} the
                // field says 18, so reading goes on until 18 bytes follow the blank line; without
                // the field the head alone is enough.
                const std::size_t length =
                    field == std::string::npos ? 0 : std::stoul(received_.substr(field + 16));
                if (received_.size() >= head + 4 + length) {
                    break;
                }
            }
            const ssize_t got = ::recv(client_, buffer, sizeof buffer, 0);
            if (got <= 0) {
                return;
            }
            received_.append(buffer, static_cast<std::size_t>(got));
        }
        if (answer_.empty()) {
            // Discards whatever still comes; recv returns 0 once the client hangs up or the
            // destructor shuts the connection down.
            while (::recv(client_, buffer, sizeof buffer, 0) > 0) {
            }
            return;
        }
        ::send(client_, answer_.data(), answer_.size(), MSG_NOSIGNAL);
    }

    std::string answer_;
    int listener_ = -1;
    int client_ = -1;
    int port_ = 0;
    std::string received_;
    std::thread thread_;
};

}  // namespace lantaro
