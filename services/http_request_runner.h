#pragma once
// One HTTP exchange as a task that waits across frames, over the engine's web
// module (TLS verified, a time-out, a size cap). It knows nothing of the
// services it talks to. An answer of 400 or more, like no answer at all, is
// an HttpErrorResult: an error page is never taken for a reply.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/resources/resources.h"
#include "engine/task/task.h"
#include "engine/web/web.h"

struct HttpOkResult {
    long status = 0;
    std::string bytes;  // the body as it came
    // The body as text; it is also written to the log each time it is read.
    const std::string& text() const;
};

struct HttpErrorResult {
    std::string Message;
    long status = 0;  // the answer's status, 0 when none came
};

using HttpResult = std::variant<HttpOkResult, HttpErrorResult>;
// Ordered pairs: headers and queries go out in the order given.
using HttpPairs = std::vector<std::pair<std::string, std::string>>;
using HttpResultHandler = std::function<void(const HttpResult&)>;

class IHttpRequestRunner {
public:
    virtual ~IHttpRequestRunner() = default;
    virtual engine::Task Get(std::string url, HttpPairs headers, std::optional<HttpPairs> queries,
                             HttpResultHandler done) = 0;
    virtual engine::Task PostJson(std::string url, engine::Json body, HttpPairs headers,
                                  HttpResultHandler done) = 0;
};

class HttpRequestRunner : public IHttpRequestRunner {
public:
    double timeoutSeconds = 10;
    size_t maxBytes = 4 * 1024 * 1024;

    // GET url (with "?" and the queries when given, also when empty); `done` gets the result once.
    engine::Task Get(std::string url, HttpPairs headers, std::optional<HttpPairs> queries,
                     HttpResultHandler done) override;
    // POST of the body's JSON, as 7-bit ASCII ("?" for every other character), Content-Type
    // "application/json" whatever the headers say.
    engine::Task PostJson(std::string url, engine::Json body, HttpPairs headers, HttpResultHandler done) override;

    // Sends a request as it stands and hands on the result; the other two build on it.
    engine::Task Send(engine::WebRequestOptions options, HttpResultHandler done);

    // The address with the queries: keys as they are, values percent-encoded.
    static std::string WithQueries(const std::string& url, const HttpPairs& queries);
    // Every UTF-8 character outside ASCII becomes one "?".
    static std::string ToAscii(const std::string& text);
};
