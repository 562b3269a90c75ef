#pragma once
// A loopback listener that keeps each request's head exactly as it came off the wire (header
// order and empty values included, which the scripted server's library does not keep) and
// answers every request with one fixed reply.
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

struct RawRequest {
  std::string requestLine;                                   // "POST /path HTTP/1.1"
  std::vector<std::pair<std::string, std::string>> headers;  // in wire order
  std::string body;
};

class RawRequestCapture {
 public:
  // `reply` is sent as it stands; the default is an empty 200 that closes the connection.
  explicit RawRequestCapture(std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  ~RawRequestCapture();
  RawRequestCapture(const RawRequestCapture&) = delete;
  RawRequestCapture& operator=(const RawRequestCapture&) = delete;

  std::string BaseUrl() const;
  std::vector<RawRequest> Requests() const;
  bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace test_support
