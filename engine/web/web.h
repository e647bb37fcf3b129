#pragma once
// Web requests, asynchronous and polled once per frame on the main thread
// (no callbacks from other threads). Only http and https; TLS verification
// stays on; redirects are followed (a few); bodies are capped; a status of
// 400 or more is a failure ("HTTP 404"), its body kept.
//
// Every request finishes in a later Poll, refused ones too, so an onDone set
// right after Send still runs, once.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct WebResponse {
    long status = 0;  // HTTP status, 0 when no answer came
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string error;  // empty on success
    bool ok() const { return error.empty() && status >= 200 && status < 400; }
    // First header of that name, case-insensitive; empty when absent.
    std::string Header(const std::string& name) const;
};

struct WebRequestOptions {
    std::string method = "GET";  // GET, POST, PUT, DELETE, HEAD
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    double timeoutSeconds = 10;  // the whole transfer; 0 or less: no limit
    size_t maxBytes = 32 * 1024 * 1024;
    // When set, the body goes to this file instead, written whole or not at
    // all: it grows as "<path>.part" and is renamed over the path on success.
    std::string downloadPath;
    // The caller logs a failure itself, so the module does not.
    bool quiet = false;
};

// An answer in the making; `co_await Await(request)` waits for it.
class WebRequest {
public:
    bool isDone = false;
    float progress = 0;  // 0..1 while downloading, when the size is known
    WebResponse response;
    // Called once when done, on the main thread.
    std::function<void(const WebResponse&)> onDone;
    // Ends it at the next Poll with the error "aborted"; no effect once done.
    void Abort();

    // Internal to the web module.
    void* impl = nullptr;
    bool aborted = false;
};

using WebRequestPtr = std::shared_ptr<WebRequest>;

class Web {
public:
    static WebRequestPtr Send(WebRequestOptions options);
    static WebRequestPtr Get(const std::string& url, double timeoutSeconds = 10);
    static WebRequestPtr PostJson(const std::string& url, const std::string& json, double timeoutSeconds = 10);
    static WebRequestPtr Download(const std::string& url, const std::string& path, double timeoutSeconds = 60);
    // Advances transfers and finishes the done ones; the loop calls it each frame.
    static void Poll();
    static size_t PendingCount();
    // Percent-encodes every byte outside A-Z a-z 0-9 - _ . ~ and the characters in `keep`.
    static std::string Escape(std::string_view text, std::string_view keep = {});
    // Ends what is pending as "aborted" without calling onDone: whoever would
    // hear it is gone by now.
    static void Shutdown();
};

}  // namespace engine
