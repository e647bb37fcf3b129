// Stand-in until the libcurl transfer lands: every request fails at once.
#include "engine/web/web.h"

#include <strings.h>

namespace engine {

std::string WebResponse::Header(const std::string& name) const {
    for (auto& [k, v] : headers)
        if (strcasecmp(k.c_str(), name.c_str()) == 0) return v;
    return {};
}

void WebRequest::Abort() { aborted = true; }

WebRequestPtr Web::Send(WebRequestOptions) {
    auto r = std::make_shared<WebRequest>();
    r->response.error = "web requests are not available";
    r->isDone = true;
    return r;
}
WebRequestPtr Web::Get(const std::string& url, double t) {
    WebRequestOptions o;
    o.url = url;
    o.timeoutSeconds = t;
    return Send(o);
}
WebRequestPtr Web::PostJson(const std::string& url, const std::string& json, double t) {
    WebRequestOptions o;
    o.method = "POST";
    o.url = url;
    o.body = json;
    o.timeoutSeconds = t;
    o.headers.push_back({"Content-Type", "application/json"});
    return Send(o);
}
WebRequestPtr Web::Download(const std::string& url, const std::string& path, double t) {
    WebRequestOptions o;
    o.url = url;
    o.downloadPath = path;
    o.timeoutSeconds = t;
    return Send(o);
}
void Web::Poll() {}
size_t Web::PendingCount() { return 0; }
void Web::Shutdown() {}

}  // namespace engine
