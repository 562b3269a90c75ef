/*
 * Accepts loopback TCP connections one at a time on a single background thread, reads one HTTP
 * request from each with plain socket calls, stores it and sends the fixed reply. The constructor
 * binds, listens and starts the thread; the destructor raises `stopping` and joins. Serve adds to
 * `requests` under `mutex` and signals `changed`, which Requests and WaitForRequests use from the
 * test's thread. Both loops poll for at most 50 ms, so they notice `stopping` even when no data
 * comes.
 */
#include "tests/support/RawRequestCapture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace test_support {

struct RawRequestCapture::Impl {
  int listener = -1;
  int port = 0;
  std::string reply;
  std::atomic<bool> stopping{false};
  std::thread thread;
  mutable std::mutex mutex;
  mutable std::condition_variable changed;
  std::vector<RawRequest> requests;

  static RawRequest Parse(const std::string& head, std::string body) {
    RawRequest request;
    std::size_t at = 0;
    bool first = true;
    while (at < head.size()) {
      std::size_t end = head.find("\r\n", at);
      if (end == std::string::npos) end = head.size();
      std::string line = head.substr(at, end - at);
      at = end + 2;
      if (line.empty()) break;
      if (first) {
        request.requestLine = line;
        first = false;
        continue;
      }
      // A line without a colon is kept whole as a name with an empty value, since substr(0, npos)
      // takes the full line.
      auto colon = line.find(':');
      std::string value = colon == std::string::npos ? "" : line.substr(colon + 1);
      while (!value.empty() && value.front() == ' ') value.erase(0, 1);
      request.headers.emplace_back(line.substr(0, colon), value);
    }
    request.body = std::move(body);
    return request;
  }

  void Serve(int client) {
    std::string data;
    char buffer[4096];
    std::size_t headEnd = std::string::npos;
    std::size_t wanted = 0;
    while (!stopping) {
      pollfd p{client, POLLIN, 0};
      if (poll(&p, 1, 50) <= 0) continue;
      ssize_t got = recv(client, buffer, sizeof buffer, 0);
      // The peer closed or the read failed: a request that is still incomplete is not recorded.
      if (got <= 0) break;
      data.append(buffer, static_cast<std::size_t>(got));
      // Searches all the data so far, because the blank line may be split between two reads. The
      // body starts at headEnd + 4; with headEnd 50 and a Content-Length of 10, the request is
      // complete at 64 bytes.
      if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
        RawRequest parsed = Parse(data.substr(0, headEnd + 2), "");
        for (const auto& [name, value] : parsed.headers) {
          // The size check is needed because strncasecmp looks at 14 characters only and would
          // accept longer names. Without this header `wanted` stays 0 and the request ends with
          // its head.
          if (name.size() == 14 && strncasecmp(name.c_str(), "Content-Length", 14) == 0) wanted = std::strtoul(value.c_str(), nullptr, 10);
        }
      }
      if (headEnd != std::string::npos && data.size() >= headEnd + 4 + wanted) {
        RawRequest parsed = Parse(data.substr(0, headEnd + 2), data.substr(headEnd + 4, wanted));
        {
          std::lock_guard lock(mutex);
          requests.push_back(std::move(parsed));
        }
        // Recorded and signalled before the reply goes out, so a client that has its reply finds
        // its request in Requests().
        changed.notify_all();
        (void)send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        break;
      }
    }
    close(client);
  }
};

RawRequestCapture::RawRequestCapture(std::string reply) : impl_(std::make_unique<Impl>()) {
  impl_->reply = std::move(reply);
  impl_->listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  if (impl_->listener < 0 || bind(impl_->listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(impl_->listener, 16) != 0) {
    throw std::runtime_error("raw capture: no loopback port");
  }
  // Port 0 let the system choose a port; getsockname reads back which one it was.
  socklen_t length = sizeof address;
  getsockname(impl_->listener, reinterpret_cast<sockaddr*>(&address), &length);
  impl_->port = ntohs(address.sin_port);
  impl_->thread = std::thread([impl = impl_.get()] {
    while (!impl->stopping) {
      pollfd p{impl->listener, POLLIN, 0};
      if (poll(&p, 1, 50) <= 0) continue;
      int client = accept(impl->listener, nullptr, nullptr);
      if (client >= 0) impl->Serve(client);
    }
  });
}

RawRequestCapture::~RawRequestCapture() {
  impl_->stopping = true;
  // The thread still polls the listener until it ends, so the join has to come before the close.
  if (impl_->thread.joinable()) impl_->thread.join();
  close(impl_->listener);
}

std::string RawRequestCapture::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(impl_->port); }

std::vector<RawRequest> RawRequestCapture::Requests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->requests;
}

bool RawRequestCapture::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(impl_->mutex);
  return impl_->changed.wait_for(lock, timeout, [&] { return impl_->requests.size() >= count; });
}

}  // namespace test_support
