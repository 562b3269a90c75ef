/*
 * Runs HTTP transfers on libcurl's multi handle, with redirects followed leg by leg in this code
 * instead of by curl. Send checks a request, copies it into a Transfer and starts the first leg.
 * Poll drives the transfers, collects the ended ones, then either starts a redirect leg or fills
 * in the request and runs its completion. Curl holds raw pointers into each Transfer, so its
 * handle must be released before the Transfer is destroyed. Cookies live in one share handle per
 * client, used by the legs whose request allows cookies.
 */
#include "platform/http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <list>

#include "engine/World.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// Held as a function-local static in Impl's constructor, so the global set-up runs once, before
// the first handle is made.
struct CurlGlobal {
  CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

// The casts matter: tolower is undefined for a negative char, which bytes above 127 can be.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Used for methods and header names. Blanks, control characters, separators and non-ASCII bytes
// are refused, as is empty text. NUL is caught by the range test before strchr, which would
// otherwise match its own terminator.
bool IsToken(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u <= 32 || u >= 127 || std::strchr("()<>@,;:\\\"/[]?={}", c)) return false;
  }
  return true;
}

// The explicit length 3 keeps the NUL in the set; a plain literal would end before it. A line
// break in a value would otherwise begin another header line.
bool IsSafeHeaderValue(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// The size test is strict, so a bare prefix with nothing after it fails.
bool HasHttpScheme(std::string_view url) {
  auto starts = [&](std::string_view prefix) { return url.size() > prefix.size() && EqualsIgnoringCase(url.substr(0, prefix.size()), prefix); };
  return starts("http://") || starts("https://");
}

struct Origin {
  std::string scheme, host, port;
  bool operator==(const Origin&) const = default;
};

// Curl allocates the part's text, so it is copied and then given back with curl_free. A part that
// is absent gives none.
std::optional<std::string> UrlPart(CURLU* url, CURLUPart part, unsigned flags = 0) {
  char* value = nullptr;
  if (curl_url_get(url, part, &value, flags) != CURLUE_OK) return std::nullopt;
  std::string text(value);
  curl_free(value);
  return text;
}

std::optional<Origin> OriginOf(const std::string& address) {
  CURLU* url = curl_url();
  std::optional<Origin> origin;
  if (curl_url_set(url, CURLUPART_URL, address.c_str(), 0) == CURLUE_OK) {
    auto scheme = UrlPart(url, CURLUPART_SCHEME);
    auto host = UrlPart(url, CURLUPART_HOST);
    // The default-port flag fills in a missing port, so over http the hosts "Shop" and "shop:80"
    // give the same origin once the host is lower-cased.
    auto port = UrlPart(url, CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (scheme && host && port) {
      std::transform(host->begin(), host->end(), host->begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      origin = Origin{*scheme, *host, *port};
    }
  }
  curl_url_cleanup(url);
  return origin;
}

// The absolute address a Location header points to, from the address that sent it.
std::optional<std::string> Resolve(const std::string& base, const std::string& location) {
  CURLU* url = curl_url();
  std::optional<std::string> resolved;
  // Setting a URL on a handle that already holds one resolves it against the first. With the base
  // path "/a/b", the location "c" leads to "/a/c"; an absolute location replaces the base.
  if (curl_url_set(url, CURLUPART_URL, base.c_str(), 0) == CURLUE_OK &&
      curl_url_set(url, CURLUPART_URL, location.c_str(), 0) == CURLUE_OK) {
    resolved = UrlPart(url, CURLUPART_URL);
  }
  curl_url_cleanup(url);
  return resolved;
}

// Headers that describe the content, not the caller: safe to carry to another origin.
bool IsContentHeader(std::string_view name) {
  for (std::string_view safe : {"Accept", "Accept-Language", "Content-Type", "User-Agent"}) {
    if (EqualsIgnoringCase(name, safe)) return true;
  }
  return false;
}

std::string Trim(std::string_view text) {
  auto begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string_view::npos) return {};
  auto end = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(begin, end - begin + 1));
}

}  // namespace

// --- HttpResponse ----------------------------------------------------------------------------

std::vector<std::string> HttpResponse::HeaderNames() const {
  std::vector<std::string> names;
  names.reserve(headers_.size());
  for (const auto& [name, value] : headers_) names.push_back(name);
  return names;
}

// AddHeader merges repeated names, so at most one entry can match.
std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  for (const auto& [key, value] : headers_) {
    if (EqualsIgnoringCase(key, name)) return value;
  }
  return std::nullopt;
}

void HttpResponse::Reset() {
  statusCode_ = 0;
  statusLine_.clear();
  headers_.clear();
  body_.clear();
}

void HttpResponse::SetStatus(int code, std::string line) {
  statusCode_ = code;
  statusLine_ = std::move(line);
}

// A repeated header joins the first one's value and keeps the first one's spelling and place: "a"
// followed by "b" is stored as "a, b".
void HttpResponse::AddHeader(std::string name, std::string value) {
  for (auto& [key, existing] : headers_) {
    if (EqualsIgnoringCase(key, name)) {
      existing += ", ";
      existing += value;
      return;
    }
  }
  headers_.emplace_back(std::move(name), std::move(value));
}

// --- HttpClient ------------------------------------------------------------------------------

struct HttpClient::Impl {
  // The state of one request across all its legs. Curl keeps this object's address as callback
  // data, along with its error buffer and body, so it must not move while a handle exists; the
  // list therefore holds it by unique_ptr.
  struct Transfer {
    std::shared_ptr<HttpRequest> request;
    Completion done;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    // The leg in flight: the first request, or the redirect it led to.
    std::string url;
    std::string method;
    std::vector<std::pair<std::string, std::string>> headers;
    std::optional<std::vector<std::uint8_t>> body;
    int redirectsLeft = 0;
    // A fixed point in time, not a duration, so that redirect legs share one time limit.
    std::optional<Clock::time_point> deadline;
    HttpResponse response;
    char errorBuffer[CURL_ERROR_SIZE] = {};
  };

  CURLM* multi = nullptr;
  CURLSH* cookies = nullptr;
  std::list<std::unique_ptr<Transfer>> transfers;

  // The share handle gets no lock callbacks, so the client must be used from one thread.
  Impl() {
    static CurlGlobal global;
    multi = curl_multi_init();
    cookies = curl_share_init();
    curl_share_setopt(cookies, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
  }

  // Easy handles go first: they are attached to the multi handle and may use the cookie share.
  // Completions of transfers still running are dropped.
  ~Impl() {
    while (!transfers.empty()) Release(*transfers.front()), transfers.pop_front();
    curl_multi_cleanup(multi);
    curl_share_cleanup(cookies);
  }

  // The easy handle goes before the header list it points to. Both pointers are nulled, so a
  // second call does nothing and StartLeg can fill them again.
  void Release(Transfer& t) {
    if (t.easy) {
      curl_multi_remove_handle(multi, t.easy);
      curl_easy_cleanup(t.easy);
      t.easy = nullptr;
    }
    if (t.headerList) {
      curl_slist_free_all(t.headerList);
      t.headerList = nullptr;
    }
  }

  // Curl aborts the transfer when the returned count differs from what it passed in.
  static size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    auto& body = t.response.MutableBody();
    body.insert(body.end(), data, data + size * count);
    t.request->NoteReceived(size * count);
    return size * count;
  }

  // Curl calls this once for each complete header line, the status line included. The blank line
  // that ends the headers has no colon and is passed over.
  static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
      // A new reply begins (after an interim "100 Continue", say).
      t.response.Reset();
      t.request->NoteReplyStarted();
      std::string status = Trim(line);
      int code = 0;
      // For "HTTP/1.1 404 Not Found" the number after the first blank is read, and atoi stops at
      // the next blank, giving 404. Without a blank the code stays 0.
      auto blank = status.find(' ');
      if (blank != std::string::npos) code = std::atoi(status.c_str() + blank + 1);
      t.response.SetStatus(code, std::move(status));
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
      std::string name(line.substr(0, colon));
      std::string value = Trim(line.substr(colon + 1));
      if (EqualsIgnoringCase(name, "Content-Length")) {
        char* end = nullptr;
        unsigned long long length = std::strtoull(value.c_str(), &end, 10);
        // The length counts only if parsing reached the end of the value, so "12, 12" announces
        // nothing.
        if (end && *end == '\0' && !value.empty()) t.request->NoteExpected(length);
      }
      t.response.AddHeader(std::move(name), std::move(value));
    }
    return size * count;
  }

  // Starts the current leg of a transfer; false with the reason when it cannot.
  bool StartLeg(Transfer& t, std::string& failure) {
    if (!HasHttpScheme(t.url)) {
      failure = "only http and https addresses are supported: " + t.url;
      return false;
    }
    long timeoutMs = 0;
    if (t.deadline) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*t.deadline - Clock::now()).count();
      // Zero means no limit to curl, so used-up time must fail here and not be passed on. With a 2
      // second limit and 1.5 seconds spent on the first leg, the next gets about 500 ms.
      if (left <= 0) {
        failure = "Operation timed out";
        return false;
      }
      timeoutMs = static_cast<long>(left);
    }
    // Clears what the previous leg left, so a redirect reply's headers and body do not mix with
    // the next reply. Poll treats a non-empty error buffer as this leg's message.
    t.response.Reset();
    t.errorBuffer[0] = '\0';
    t.easy = curl_easy_init();
    if (!t.easy) {
      failure = "cannot make a transfer";
      return false;
    }
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, t.url.c_str());
    // Limits curl itself to the same schemes that HasHttpScheme accepts.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);  // redirects are followed here, by our rules
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    // Lets Poll find the Transfer again from the handle that curl reports as ended.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    if (timeoutMs > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);

    const std::string& m = t.method;
    bool withBody = t.body.has_value();
    // Picks the curl options by method and body. PUT with a body sets post fields and then
    // replaces the verb; DELETE without one just replaces the verb. HEAD sends no body even if one
    // was set, and expects none back.
    if (m == "GET" && !withBody) {
      curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else if (m == "HEAD") {
      curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else {
      if (m == "POST" || withBody) {
        static const std::uint8_t kEmpty = 0;
        // A null pointer would make curl ask a read callback for the data, so an empty body points
        // at a dummy byte with size 0. Curl does not copy the bytes, so t.body must stay unchanged
        // until the handle is released.
        const std::uint8_t* data = withBody && !t.body->empty() ? t.body->data() : &kEmpty;
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, data);
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(withBody ? t.body->size() : 0));
      }
      if (m != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, m.c_str());
    }

    bool hasExpect = false, hasContentType = false, hasAccept = false;
    for (const auto& [name, value] : t.headers) {
      hasExpect |= EqualsIgnoringCase(name, "Expect");
      hasContentType |= EqualsIgnoringCase(name, "Content-Type");
      hasAccept |= EqualsIgnoringCase(name, "Accept");
      // "Name;" is curl's way to send a header with an empty value.
      std::string line = value.empty() ? name + ";" : name + ": " + value;
      t.headerList = curl_slist_append(t.headerList, line.c_str());
    }
    // No "Expect: 100-continue" round trip, and no content type or accept list the caller did
    // not ask for.
    if (!hasExpect) t.headerList = curl_slist_append(t.headerList, "Expect:");
    // A name followed by a bare colon tells curl to leave out the header it would add itself.
    if (!hasContentType) t.headerList = curl_slist_append(t.headerList, "Content-Type:");
    if (!hasAccept) t.headerList = curl_slist_append(t.headerList, "Accept:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);

    // Without this the leg neither sends stored cookies nor adds to them. The flag is read from
    // the request at each leg.
    if (t.request->UseCookies()) {
      curl_easy_setopt(e, CURLOPT_SHARE, cookies);
      curl_easy_setopt(e, CURLOPT_COOKIEFILE, "");
    }
    if (curl_multi_add_handle(multi, e) != CURLM_OK) {
      failure = "cannot start the transfer";
      // The Transfer is about to be dropped by the caller, and it has no destructor that would
      // free the curl handles.
      Release(t);
      return false;
    }
    return true;
  }

  // Prepares the leg a redirect reply asks for; false when it is not to be followed.
  bool PrepareRedirect(Transfer& t) {
    int status = t.response.StatusCode();
    if (t.redirectsLeft <= 0) return false;
    if (status != 301 && status != 302 && status != 303 && status != 307 && status != 308) return false;
    auto location = t.response.Header("Location");
    if (!location || location->empty()) return false;
    auto target = Resolve(t.url, *location);
    if (!target || !HasHttpScheme(*target)) return false;
    auto from = OriginOf(t.url);
    auto to = OriginOf(*target);
    if (!from || !to) return false;
    bool sameOrigin = *from == *to;
    bool keepsMethod = status == 307 || status == 308;
    if (keepsMethod && !sameOrigin && t.body) return false;  // the body stays with its host

    // After 301, 302 or 303 a POST or PUT goes on as a GET without its body, while HEAD stays
    // HEAD. 307 and 308 repeat the method and body.
    if (!keepsMethod && t.method != "GET" && t.method != "HEAD") {
      t.method = "GET";
      t.body.reset();
    }
    std::vector<std::pair<std::string, std::string>> carried;
    for (auto& header : t.headers) {
      // With no body to send, a content type would describe nothing.
      if (!t.body && EqualsIgnoringCase(header.first, "Content-Type")) continue;
      if (sameOrigin || IsContentHeader(header.first)) carried.push_back(std::move(header));
    }
    t.headers = std::move(carried);
    t.url = *target;
    --t.redirectsLeft;
    return true;
  }
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {}
// Defined here because unique_ptr can destroy Impl only where its type is complete.
HttpClient::~HttpClient() = default;

// The reset hook keeps the client itself but stops its transfers and empties its cookie store, so
// nothing carries over a reset.
HttpClient& HttpClient::Shared() {
  static HttpClient client;
  static engine::ResetHookRegistration reset([] {
    client.CancelAll();
    client.ResetCookies();
  });
  return client;
}

bool HttpClient::Send(const std::shared_ptr<HttpRequest>& request, Completion done) {
  // Reports a refusal through the request and the return value; the completion is not called.
  auto fail = [&](std::string why) {
    request->done_ = true;
    request->failure_ = std::move(why);
    request->hasResponse_ = false;
    return false;
  };
  // Clears the outcome of an earlier run, so a finished request can be sent again.
  request->done_ = false;
  request->failure_.reset();
  request->hasResponse_ = false;
  if (!IsToken(request->Method())) return fail("not a valid HTTP method: \"" + request->Method() + "\"");
  for (const auto& [name, value] : request->Headers()) {
    if (!IsToken(name) || !IsSafeHeaderValue(value)) return fail("refused header \"" + name + "\": bad name or a line break in its value");
  }
  // The Transfer works on copies, so redirects can rewrite the address, method, headers and body
  // while the caller's request keeps its own.
  auto transfer = std::make_unique<Impl::Transfer>();
  transfer->request = request;
  transfer->done = std::move(done);
  transfer->url = request->Url();
  transfer->method = request->Method();
  transfer->headers = request->Headers();
  transfer->body = request->Body();
  transfer->redirectsLeft = request->MaxRedirects();
  if (request->Timeout() > 0) {
    transfer->deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(request->Timeout()));
  }
  std::string failure;
  // Only a started transfer enters the list; a failed start leaves no curl handle behind.
  if (!impl_->StartLeg(*transfer, failure)) return fail(failure);
  impl_->transfers.push_back(std::move(transfer));
  return true;
}

// Works in stages: let curl move the data, collect what ended, settle each transfer, then run
// completions. A redirect met here starts its next leg, which moves on at a later call.
void HttpClient::Poll() {
  if (impl_->transfers.empty()) return;
  int running = 0;
  curl_multi_perform(impl_->multi, &running);

  // Messages are copied out first, because releasing a handle makes its message invalid.
  std::vector<std::pair<Impl::Transfer*, CURLcode>> ended;
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(impl_->multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    void* owner = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
    ended.emplace_back(static_cast<Impl::Transfer*>(owner), message->data.result);
  }

  // Completions wait until the list is settled, so a handler may call Send or Cancel without
  // disturbing the loop. The shared pointer keeps each request alive through its call.
  std::vector<std::pair<std::shared_ptr<HttpRequest>, Completion>> completions;
  for (auto [t, code] : ended) {
    std::string failure;
    // Curl's detailed text is preferred, with the general text for the code as fallback.
    if (code != CURLE_OK) failure = t->errorBuffer[0] ? t->errorBuffer : curl_easy_strerror(code);
    // The old handle must go before PrepareRedirect changes the body it points to, and before
    // StartLeg stores a new handle in the same field.
    impl_->Release(*t);
    if (code == CURLE_OK && impl_->PrepareRedirect(*t)) {
      // A started redirect leg stays in the list, with no completion yet.
      if (impl_->StartLeg(*t, failure)) continue;
      // Sends control to the failure branch below; the text reported is the one StartLeg gave.
      code = CURLE_COULDNT_CONNECT;
    }
    HttpRequest& request = *t->request;
    request.url_ = t->url;
    request.done_ = true;
    if (code == CURLE_OK) {
      request.hasResponse_ = true;
      request.response_ = std::move(t->response);
    } else {
      request.failure_ = failure;
    }
    // The request and completion are moved out first, since the next line destroys the Transfer.
    completions.emplace_back(std::move(t->request), std::move(t->done));
    impl_->transfers.remove_if([t = t](const auto& p) { return p.get() == t; });
  }
  for (auto& [request, done] : completions) {
    if (done) done(*request);
  }
}

// Returns at once when nothing is running. It just waits; Poll must follow to move data and run
// completions.
void HttpClient::Wait(int milliseconds) {
  if (impl_->transfers.empty()) return;
  curl_multi_poll(impl_->multi, nullptr, 0, milliseconds, nullptr);
}

// Matches by the request's identity, not its content, and does nothing when no transfer belongs to
// it.
void HttpClient::Cancel(const HttpRequest& request) {
  impl_->transfers.remove_if([&](const std::unique_ptr<Impl::Transfer>& t) {
    if (t->request.get() != &request) return false;
    // Must come before the list destroys the Transfer, as curl still points into it.
    impl_->Release(*t);
    return true;
  });
}

void HttpClient::CancelAll() {
  for (auto& t : impl_->transfers) impl_->Release(*t);
  impl_->transfers.clear();
}

std::size_t HttpClient::ActiveCount() const { return impl_->transfers.size(); }

// Curl changes cookies through an easy handle, so a temporary one is attached to the share and
// "ALL" erases what the share holds. If no handle can be made, the cookies stay.
void HttpClient::ResetCookies() {
  CURL* e = curl_easy_init();
  if (!e) return;
  curl_easy_setopt(e, CURLOPT_SHARE, impl_->cookies);
  curl_easy_setopt(e, CURLOPT_COOKIEFILE, "");
  curl_easy_setopt(e, CURLOPT_COOKIELIST, "ALL");
  curl_easy_cleanup(e);
}

}  // namespace platform
