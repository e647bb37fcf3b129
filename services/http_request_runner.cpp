#include "services/http_request_runner.h"

#include <utility>

#include "engine/log/log.h"

const std::string& HttpOkResult::text() const {
    engine::Log::Info(bytes);
    return bytes;
}

std::string HttpRequestRunner::WithQueries(const std::string& url, const HttpPairs& queries) {
    std::string out = url + "?";
    bool first = true;
    for (const auto& [key, value] : queries) {
        if (!first) out += '&';
        first = false;
        out += key;
        out += '=';
        out += engine::Web::Escape(value);
    }
    return out;
}

std::string HttpRequestRunner::ToAscii(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if ((c & 0xC0) != 0x80) {
            out += '?';  // a lead byte (or a stray one): one character
        }
    }
    return out;
}

engine::Task HttpRequestRunner::Send(engine::WebRequestOptions options, HttpResultHandler done) {
    options.timeoutSeconds = timeoutSeconds;
    options.maxBytes = maxBytes;
    // Whoever hears the result logs its failure, once.
    options.quiet = true;
    engine::WebRequestPtr request = engine::Web::Send(std::move(options));
    // Stopped early (its host gone), the request goes with the task.
    struct AbortOnExit {
        engine::WebRequestPtr r;
        ~AbortOnExit() {
            if (r && !r->isDone) r->Abort();
        }
    } guard{request};
    co_await engine::Await(request);
    const engine::WebResponse& response = request->response;
    if (!done) co_return;
    if (response.ok()) {
        done(HttpOkResult{response.status, response.body});
    } else {
        done(HttpErrorResult{response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error,
                             response.status});
    }
}

engine::Task HttpRequestRunner::Get(std::string url, HttpPairs headers, std::optional<HttpPairs> queries,
                                    HttpResultHandler done) {
    engine::WebRequestOptions options;
    options.method = "GET";
    options.url = queries ? WithQueries(url, *queries) : std::move(url);
    engine::Log::Info(options.url);
    options.headers = std::move(headers);
    return Send(std::move(options), std::move(done));
}

engine::Task HttpRequestRunner::PostJson(std::string url, engine::Json body, HttpPairs headers,
                                         HttpResultHandler done) {
    engine::Log::Info(url);
    engine::WebRequestOptions options;
    options.method = "POST";
    options.url = std::move(url);
    options.body = ToAscii(body.dump(-1, ' ', false, engine::Json::error_handler_t::replace));
    std::erase_if(headers, [](const auto& h) {
        std::string name = h.first;
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return name == "content-type";
    });
    headers.emplace_back("Content-Type", "application/json");
    options.headers = std::move(headers);
    return Send(std::move(options), std::move(done));
}
