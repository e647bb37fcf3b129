// Transfers run on libcurl's multi interface, driven from the main thread by
// Poll, so every callback (write, header, progress) and onDone happen there.
#include "engine/web/web.h"

#include <curl/curl.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

#include "engine/log/log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr long kMaxRedirects = 5;

// One request, from Send until Poll hands over its response. It lives on the heap behind a
// unique_ptr because curl keeps its address, and those of its body and error buffer, so it must
// not move while the list of transfers grows or shrinks.
struct Transfer {
    WebRequestPtr request;
    std::string method, url;
    std::string body;  // what is sent; curl borrows it until the end
    CURL* easy = nullptr;
    curl_slist* requestHeaders = nullptr;
    double timeoutSeconds = 0;
    size_t maxBytes = 0;
    size_t received = 0;
    // Curl reports a stop by the write callback as a plain write error; this flag and writeFailed
    // let Conclude tell the two reasons apart.
    bool overCap = false;
    WebResponse response;
    std::string refused;  // set when it never started: finishes at the next poll
    std::string downloadPath, partPath;
    FILE* file = nullptr;
    bool writeFailed = false;
    bool quiet = false;
    char errors[CURL_ERROR_SIZE] = {};
};

struct WebState {
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;
};

WebState& W() {
    static WebState w;
    return w;
}

// The global init runs once per process, while the multi handle is made on demand, so a Send after
// Shutdown gets a new one. Null when either step fails.
CURLM* Multi() {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    auto& w = W();
    if (ready && !w.multi) w.multi = curl_multi_init();
    return w.multi;
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Uses curl's own URL parser instead of a prefix test. No scheme is guessed, so a bare "host/path"
// is refused.
bool IsWebUrl(const std::string& url) {
    CURLU* u = curl_url();
    bool ok = false;
    if (u && curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char* scheme = nullptr;
        if (curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK && scheme) {
            const std::string s = Lower(scheme);
            ok = s == "http" || s == "https";
        }
        curl_free(scheme);
    }
    curl_url_cleanup(u);
    return ok;
}

std::string Seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", s);
    return buf;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // With maxBytes 100 and 90 received, a chunk of 20 would make 110 and is turned away whole; a
    // chunk of 10 lands exactly on the cap and passes.
    if (t->received + n > t->maxBytes) {
        t->overCap = true;
        return 0;  // stops the transfer
    }
    t->received += n;
    if (t->file) {
        if (std::fwrite(data, 1, n, t->file) != n) {
            t->writeFailed = true;
            return 0;
        }
    } else {
        t->response.body.append(data, n);
    }
    return n;
}

std::string Trim(std::string s) {
    const char* space = " \t\r\n";
    s.erase(0, s.find_first_not_of(space));
    s.erase(s.find_last_not_of(space) + 1);
    return s;
}

// Curl calls this once per header line, status lines included, and the data has no terminating
// zero, hence the copy by length. The first colon splits the line: "X: a:b" becomes "X" and "a:b".
// The blank line that ends the headers has no colon and is skipped.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    const std::string line(data, n);
    if (line.rfind("HTTP/", 0) == 0) {
        t->response.headers.clear();  // a new answer (after a redirect): only the last one counts
    } else if (auto colon = line.find(':'); colon != std::string::npos) {
        t->response.headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return n;
}

// The total is 0 while the size is unknown, and progress then stays as it was. Returning 0 lets
// curl go on; an abort is left to Poll.
int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    if (total > 0) t->request->progress = std::min(1.0f, static_cast<float>(now) / static_cast<float>(total));
    return 0;
}

// Sets up the easy handle; a non-empty result is why it could not start.
std::string Start(Transfer& t, const WebRequestOptions& o) {
    // URL and method are checked before the part file is opened, so a request refused for either
    // leaves the disk untouched. After a later failure, whatever was already opened stays in t for
    // Release to free.
    if (!IsWebUrl(o.url)) return "only http and https URLs are allowed";
    static const char* methods[] = {"GET", "POST", "PUT", "DELETE", "HEAD"};
    if (std::find(std::begin(methods), std::end(methods), t.method) == std::end(methods))
        return "unsupported method '" + o.method + "'";
    CURLM* multi = Multi();
    if (!multi) return "the web library could not start";

    if (!t.downloadPath.empty()) {
        std::error_code ec;
        const fs::path parent = fs::path(t.downloadPath).parent_path();
        // The error code is not looked at: if the folder cannot be made, the fopen below fails and
        // reports it.
        if (!parent.empty()) fs::create_directories(parent, ec);
        t.partPath = t.downloadPath + ".part";
        t.file = std::fopen(t.partPath.c_str(), "wb");
        if (!t.file) return "could not write " + t.partPath;
    }

    CURL* e = t.easy = curl_easy_init();
    if (!e) return "the web library could not start";
    // Poll gets the easy handle back from curl and finds the Transfer through this pointer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_URL, t.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // IsWebUrl saw just the first address; this holds redirects to the same two schemes.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    if (t.timeoutSeconds > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(t.timeoutSeconds * 1000.0));
    // Lets curl give up early when the server announces a size over the cap; OnBody covers answers
    // that announce none.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.maxBytes));
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errors);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t);

    if (t.method == "HEAD") {
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else if (t.method == "GET" && t.body.empty()) {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        // A GET with a body (some backups are asked that way) goes as a custom request below.
    } else {
        // POSTFIELDS turns the request into a POST, so the other methods override the name. An
        // empty PUT or POST still sends a zero-length body, while an empty DELETE sends none.
        if (t.method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, t.method.c_str());
        if (t.method != "DELETE" || !t.body.empty()) {
            // Curl does not copy this data, and the size is passed explicitly because a body may
            // contain zero bytes.
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.body.data());
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
        }
    }
    // No "Expect: 100-continue" round trip before a body.
    t.requestHeaders = curl_slist_append(t.requestHeaders, "Expect:");
    for (auto& [name, value] : o.headers) {
        // "Name;" is curl's way to send a header with no value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        t.requestHeaders = curl_slist_append(t.requestHeaders, line.c_str());
    }
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.requestHeaders);

    if (curl_multi_add_handle(multi, e) != CURLM_OK) return "the request could not be queued";
    return {};
}

// Can run twice on one transfer: a refused one is released in Send and again by Conclude, so each
// freed pointer is set to null. The handle leaves the multi before it is cleaned up, and the
// header list goes after the handle that points to it.
void Release(Transfer& t) {
    if (t.easy) {
        if (W().multi) curl_multi_remove_handle(W().multi, t.easy);
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
    }
    curl_slist_free_all(t.requestHeaders);
    t.requestHeaders = nullptr;
    if (t.file) {
        std::fclose(t.file);
        t.file = nullptr;
    }
}

// Closes the part file and puts it in place; false when it could not be.
bool Place(Transfer& t) {
    bool ok = std::fflush(t.file) == 0;
    // Each call stands to the left of "&& ok", so it runs even after an earlier failure and the
    // file gets closed either way. Syncing before the rename keeps the final name from pointing to
    // data that is not on disk yet.
    ok = fsync(fileno(t.file)) == 0 && ok;
    ok = std::fclose(t.file) == 0 && ok;
    t.file = nullptr;
    std::error_code ec;
    if (ok) fs::rename(t.partPath, t.downloadPath, ec);
    return ok && !ec;
}

// Fills in the response once curl is done with it (or it never started).
void Conclude(Transfer& t, CURLcode rc) {
    auto& r = t.response;
    // Must be read before Release frees the handle; a refused request has no handle and keeps
    // status 0.
    if (t.easy) curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    // The order picks the reason. An abort outranks the rest, and rc has meaning just for requests
    // that ran, since aborted and refused ones are passed in with CURLE_OK. Place comes last, so a
    // download is renamed only after a complete answer with a status below 400.
    if (t.request->aborted) {
        r.error = "aborted";
        r.body.clear();
    } else if (!t.refused.empty()) {
        r.error = t.refused;
    } else if (rc != CURLE_OK) {
        r.body.clear();  // no half answers
        if (t.overCap || rc == CURLE_FILESIZE_EXCEEDED) r.error = "response larger than " + std::to_string(t.maxBytes) + " bytes";
        else if (rc == CURLE_OPERATION_TIMEDOUT) r.error = "timed out after " + Seconds(t.timeoutSeconds) + " s";
        else if (t.writeFailed) r.error = "could not write " + t.partPath;
        else r.error = t.errors[0] ? t.errors : curl_easy_strerror(rc);
    } else if (r.status >= 400) {
        r.error = "HTTP " + std::to_string(r.status);
    } else if (t.file && !Place(t)) {
        r.error = "could not write " + t.downloadPath;
    }
    if (r.error.empty() && !t.downloadPath.empty()) t.request->progress = 1;
    Release(t);
    // Release has closed the file by now. A failed download, an HTTP 404 included, has its part
    // file deleted, and a file already at downloadPath stays as it was.
    if (!t.partPath.empty() && !r.error.empty()) {
        std::error_code ec;
        fs::remove(t.partPath, ec);
    }
    if (!r.error.empty() && t.refused.empty() && !t.request->aborted && !t.quiet)
        Log::Warning("Web " + t.method + " " + t.url + " failed: " + r.error);
}

}  // namespace

std::string WebResponse::Header(const std::string& name) const {
    for (auto& [k, v] : headers)
        if (strcasecmp(k.c_str(), name.c_str()) == 0) return v;
    return {};
}

void WebRequest::Abort() {
    if (!isDone) aborted = true;
}

WebRequestPtr Web::Send(WebRequestOptions options) {
    auto request = std::make_shared<WebRequest>();
    auto t = std::make_unique<Transfer>();
    t->request = request;
    t->method = Upper(options.method);
    t->quiet = options.quiet;
    t->url = options.url;
    t->body = std::move(options.body);
    t->timeoutSeconds = options.timeoutSeconds;
    t->maxBytes = options.maxBytes;
    t->downloadPath = options.downloadPath;
    // Start takes the body from the transfer, because it was moved out of the options above; URL,
    // headers and the method's original spelling still come from the options.
    t->refused = Start(*t, options);
    if (!t->refused.empty()) {
        Release(*t);
        Log::Error("Web request refused: " + t->refused + " (" + t->method + " '" + t->url + "')");
    }
    W().transfers.push_back(std::move(t));
    return request;
}

WebRequestPtr Web::Get(const std::string& url, double t) {
    WebRequestOptions o;
    o.url = url;
    o.timeoutSeconds = t;
    return Send(std::move(o));
}

WebRequestPtr Web::PostJson(const std::string& url, const std::string& json, double t) {
    WebRequestOptions o;
    o.method = "POST";
    o.url = url;
    o.body = json;
    o.timeoutSeconds = t;
    o.headers.push_back({"Content-Type", "application/json"});
    return Send(std::move(o));
}

WebRequestPtr Web::Download(const std::string& url, const std::string& path, double t) {
    WebRequestOptions o;
    o.url = url;
    o.downloadPath = path;
    o.timeoutSeconds = t;
    return Send(std::move(o));
}

void Web::Poll() {
    auto& w = W();
    if (w.transfers.empty()) return;
    std::vector<std::unique_ptr<Transfer>> done;
    // Moves a finished transfer into done, which keeps it and its request alive until its callback
    // has run.
    auto take = [&](Transfer* t, CURLcode rc) {
        auto it = std::find_if(w.transfers.begin(), w.transfers.end(), [t](auto& p) { return p.get() == t; });
        if (it == w.transfers.end()) return;
        Conclude(**it, rc);
        done.push_back(std::move(*it));
        w.transfers.erase(it);
    };
    // Gathered first, since take erases from the very list this loop walks.
    std::vector<Transfer*> stopped;
    for (auto& t : w.transfers)
        if (!t->refused.empty() || t->request->aborted) stopped.push_back(t.get());
    for (Transfer* t : stopped) take(t, CURLE_OK);
    if (w.multi && !w.transfers.empty()) {
        int running = 0;
        curl_multi_perform(w.multi, &running);
        int left = 0;
        while (CURLMsg* m = curl_multi_info_read(w.multi, &left)) {
            if (m->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, &t);
            // The message stops being valid once Conclude removes the handle, so the result is
            // passed by value.
            take(t, m->data.result);
        }
    }
    // Everything is settled before any onDone runs: a callback may send again.
    for (auto& t : done) {
        t->request->response = std::move(t->response);
        t->request->isDone = true;
    }
    // A request sent from a callback joins w.transfers, not done, so this loop is undisturbed and
    // the new one waits for the next Poll.
    for (auto& t : done)
        if (t->request->onDone) t->request->onDone(t->request->response);
}

std::string Web::Escape(std::string_view text, std::string_view keep) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Works byte by byte: a space becomes %20, "é" (C3 A9) becomes %C3%A9, and with "/" in keep
    // the slashes of a path stay.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~' || keep.find(static_cast<char>(c)) != keep.npos) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

size_t Web::PendingCount() { return W().transfers.size(); }

void Web::Shutdown() {
    auto& w = W();
    // No onDone now: whatever would hear it is already gone.
    for (auto& t : w.transfers) {
        t->request->aborted = true;
        // Frees each easy handle before the multi handle is cleaned up below. Whoever still holds
        // the request finds it done, with the error "aborted".
        Conclude(*t, CURLE_OK);
        t->request->response = std::move(t->response);
        t->request->isDone = true;
    }
    w.transfers.clear();
    if (w.multi) curl_multi_cleanup(w.multi);
    w.multi = nullptr;
}

}  // namespace engine
