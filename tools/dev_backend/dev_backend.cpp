/*
 * Runs an HTTP server on its own thread that imitates the online services a game calls, with
 * replies taken from files in one folder or from fixed text. The constructor registers the routes,
 * Start binds the port and begins listening, and Stop, which the destructor also calls, ends the
 * thread. Routes made through On pass each request to Record before their handler answers, so
 * refused and unknown calls are logged as well. Handlers run on the server's threads, so the
 * request list and the listener are shared under one mutex. Url gives a usable address only after
 * Start has succeeded.
 */
#include "tools/dev_backend/dev_backend.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>

namespace dev_backend {

namespace {

using Json = nlohmann::json;

// Names from the address become paths only when they are plain file names.
bool IsPlainName(const std::string& name) {
    // The length is held to 128 characters, and the loop below admits no slash, so a name can't
    // reach into another folder. Two dots in a row are refused anywhere, so "a..b" fails while
    // "feed.json" passes.
    if (name.empty() || name.size() > 128 || name == "." || name == "..") return false;
    // The unsigned type matters: std::isalnum is undefined for negative values, which a plain char
    // can hold for bytes above 127.
    for (unsigned char c : name)
        if (!(std::isalnum(c) || c == '-' || c == '_' || c == '.')) return false;
    return name.find("..") == std::string::npos;
}

// Goes by the ending alone and minds case, so "a.PNG" is sent as application/octet-stream. The
// size test comes first because the subtraction would wrap around for a name shorter than the
// ending.
std::string TypeOf(const std::string& name) {
    auto ends = [&](const char* s) {
        const std::string e(s);
        return name.size() >= e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0;
    };
    if (ends(".png")) return "image/png";
    if (ends(".json")) return "application/json";
    return "application/octet-stream";
}

const char* kRecordPath = "/_requests";

}  // namespace

DevBackend::DevBackend(Options options) : options_(std::move(options)) { Routes(); }

// The thread must be joined before the members go, since its handlers use them and destroying a
// joinable std::thread ends the process.
DevBackend::~DevBackend() { Stop(); }

// Must not be called while the server runs, because assigning to a joinable std::thread terminates
// the program. Port 0 lets the system choose, and port_ then holds the port really bound.
int DevBackend::Start(const std::string& host, int port) {
    host_ = host;
    if (port == 0) {
        port_ = server_.bind_to_any_port(host);
    } else {
        port_ = server_.bind_to_port(host, port) ? port : -1;
    }
    if (port_ < 0) return -1;
    // Binding has already happened, so a failure is reported before any thread exists. The wait
    // below holds the caller until the server runs, so a request or a Stop may follow at once.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return port_;
}

// May be called repeatedly: after the join the thread is no longer joinable and the call does
// nothing.
void DevBackend::Stop() {
    if (thread_.joinable()) {
        server_.stop();
        thread_.join();
    }
}

std::string DevBackend::Url(const std::string& path) const {
    return "http://" + host_ + ":" + std::to_string(port_) + path;
}

std::vector<RecordedRequest> DevBackend::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<RecordedRequest> DevBackend::RequestsTo(const std::string& pathPrefix) const {
    std::vector<RecordedRequest> out;
    // Requests returns a copy made under the lock, so moving entries out of it leaves the real log
    // whole.
    for (RecordedRequest& r : Requests())
        if (r.path.rfind(pathPrefix, 0) == 0) out.push_back(std::move(r));
    return out;
}

void DevBackend::SetListener(std::function<void(const RecordedRequest&)> listener) {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

// Copies the request before taking the lock, to hold it briefly. Repeated parameters or headers
// collapse to the last one, as the maps keep one value a name.
void DevBackend::Record(const httplib::Request& req) {
    RecordedRequest r;
    r.method = req.method;
    r.path = req.path;
    for (const auto& [k, v] : req.params) r.query[k] = v;
    for (const auto& [k, v] : req.headers) r.headers[k] = v;
    r.body = req.body;
    std::lock_guard lock(mutex_);
    requests_.push_back(r);
    // The listener runs with the mutex held, so calls to it never overlap. It must not call
    // Requests, RequestsTo or SetListener, which would lock the same mutex again.
    if (listener_) listener_(r);
}

std::string DevBackend::ReadData(const std::string& name) const {
    std::ifstream in(options_.folder + "/" + name, std::ios::binary);
    if (!in) return {};
    std::ostringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    // Addresses in the records name this server as {base}, whatever port it got.
    if (TypeOf(name) == "application/json")
        for (size_t at = text.find("{base}"); at != std::string::npos; at = text.find("{base}", at))
            text.replace(at, 6, Url());
    return text;
}

void DevBackend::Routes() {
    // One request a connection, so stopping never waits on an idle keep-alive.
    server_.set_keep_alive_max_count(1);

    // Registered on the server directly and not through On, so reading the log doesn't add to it.
    server_.Get(kRecordPath, [this](const httplib::Request&, httplib::Response& res) {
        Json list = Json::array();
        for (const RecordedRequest& r : Requests())
            list.push_back({{"method", r.method}, {"path", r.path}, {"query", r.query}, {"headers", r.headers},
                            {"body", r.body}});
        res.set_content(list.dump(1), "application/json");
    });
    // Whatever else comes is recorded too, and answered 404 (the catch-alls are matched last).
    auto none = [](const httplib::Request&, httplib::Response& res) { res.status = 404; };

    // The backend's callback: one function, the banner list of a slot.
    On("POST", R"(/callback/([^/]*)/([^/]*)/([^/]*))", [this](const httplib::Request& req, httplib::Response& res) {
        const Options& o = options_;
        // One configured value is enough to switch the check on, and then all three are compared.
        // With only apiKey set to "k", the path must be /callback/k// with the other two parts
        // empty.
        if ((!o.apiKey.empty() || !o.credential.empty() || !o.secret.empty()) &&
            (req.matches[1] != o.apiKey || req.matches[2] != o.credential || req.matches[3] != o.secret)) {
            res.status = 403;
            res.set_content("forbidden", "text/plain");
            return;
        }
        // With exceptions turned off, malformed JSON gives a discarded value, which is not an
        // object and so gets the same reply as an unknown function.
        const Json body = Json::parse(req.body, nullptr, false);
        if (!body.is_object() || !body.value("get_banner_ads", false)) {
            res.set_content("No have function", "text/plain");
            return;
        }
        const Json all = Json::parse(ReadData("ads_master.json"), nullptr, false);
        const std::string adsId = body.value("adsId", "");
        Json list = Json::array();
        if (all.is_object() && all.contains("list") && all["list"].is_array())
            for (const Json& e : all["list"])
                if (e.is_object() && (adsId.empty() || e.value("adsId", "") == adsId ||
                                      ("result-" + e.value("week", "")) == adsId))
                    list.push_back(e);
        res.set_content(list.empty() ? "{}" : Json{{"list", list}}.dump(), "application/json");
    });

    // The backup server: the replies' copies as files.
    On("GET", R"(/backup/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string name = req.matches[1];
        const std::string bytes = IsPlainName(name) ? ReadData(name) : std::string();
        if (bytes.empty()) {
            res.status = 404;
            return;
        }
        res.set_content(bytes, TypeOf(name));
    });

    // The banner feed and its reports.
    auto tokenOk = [this](const httplib::Request& req, httplib::Response& res) {
        // An absent header reads as an empty string, which can't equal a configured token. On
        // failure the reply is already filled in, so callers just return.
        if (options_.feedToken.empty() || req.get_header_value("cloudToken") == options_.feedToken) return true;
        res.status = 401;
        res.set_content("bad token", "text/plain");
        return false;
    };
    On("GET", "/adsBanners", [this, tokenOk](const httplib::Request& req, httplib::Response& res) {
        if (!tokenOk(req, res)) return;
        const std::string feed = ReadData("feed.json");
        res.set_content(feed.empty() ? "{\"banners\":[],\"bannerOrders\":[]}" : feed, "application/json");
    });
    auto report = [tokenOk](const httplib::Request& req, httplib::Response& res) {
        if (!tokenOk(req, res)) return;
        res.set_content("{\"success\":true}", "application/json");
    };
    On("POST", "/adsBanners/view", report);
    On("POST", "/adsBanners/click", report);

    // The hit counter and the time service.
    On("GET", R"(/hit/Tarvex/(.+))", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{\"ok\":true}", "application/json");
    });
    On("GET", "/api/Time/current/zone", [](const httplib::Request&, httplib::Response& res) {
        const std::time_t now = std::time(nullptr);
        std::tm utc{};
        gmtime_r(&now, &utc);
        // std::tm counts years from 1900 and months from 0, so tm_year 125 with tm_mon 0 is sent
        // as year 2025, month 1.
        res.set_content(Json{{"year", utc.tm_year + 1900}, {"month", utc.tm_mon + 1}, {"day", utc.tm_mday}}.dump(),
                        "application/json");
    });

    // The country lookup.
    On("GET", "/json", [this](const httplib::Request&, httplib::Response& res) {
        const std::string answer = ReadData("country.json");
        res.set_content(answer.empty() ? "{\"status\":\"success\",\"countryCode\":\"VN\"}" : answer,
                        "application/json");
    });

    On("GET", R"(/pictures/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string name = req.matches[1];
        const std::string bytes = IsPlainName(name) ? ReadData("pictures/" + name) : std::string();
        if (bytes.empty()) {
            res.status = 404;
            return;
        }
        res.set_content(bytes, TypeOf(name));
    });
    // httplib tries patterns in the order they were added, so a route placed below these two would
    // never be reached.
    On("GET", ".*", none);
    On("POST", ".*", none);
}

// Any method other than "GET" is registered as POST. The handler is moved into the wrapper, which
// the server keeps after Routes has returned.
void DevBackend::On(const char* method, const std::string& pattern, httplib::Server::Handler handler) {
    auto recorded = [this, handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
        Record(req);
        handler(req, res);
    };
    if (std::string(method) == "GET") {
        server_.Get(pattern, std::move(recorded));
    } else {
        server_.Post(pattern, std::move(recorded));
    }
}

// Call it after Start, since the addresses contain the bound port. The key, credential, secret and
// token must equal the Options given to the backend, or its routes refuse the game.
std::string GameSettingsJson(const DevBackend& backend) {
    // The backend host is written with {key}/{stage} left to the game only where a real host needs them.
    Json s = {
        {"ISCLLAPI", "1"},
        {"BKNDURL", backend.Url()},
        {"BKNDKEY", "devkey"},
        {"BKNDCRED", "SS"},
        {"BKNDSECRET", "devsecret"},
        {"BACKUPURL", backend.Url("/backup")},
        {"FEEDURL", backend.Url("/adsBanners")},
        {"FEEDTOKEN", "dev-token"},
        {"GEOURL", backend.Url()},
        {"TIMEURL", backend.Url()},
        {"HITURL", backend.Url()},
    };
    return s.dump(1);
}

}  // namespace dev_backend
