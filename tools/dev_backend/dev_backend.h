#pragma once
// A development backend of our own: every endpoint the game's online services
// call, answered from a folder of JSON and PNG files, with a record of what
// it was sent. Runs in its own threads; tests start it on a free loopback port.
//
// The folder ({base} in its JSON files stands for this server's address):
//   ads_master.json  the backend's banner list {"list":[...]}; the callback answers the
//                    entries of the slot asked for, the backup file is served whole
//   feed.json        the banner feed {"banners":[...],"bannerOrders":[...]}
//   country.json     the country lookup's answer (else a fixed "success" answer)
//   pictures/NAME    pictures (and any other file) served as they are
#include <httplib.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace dev_backend {

struct RecordedRequest {
    std::string method;
    std::string path;  // without the query
    std::map<std::string, std::string> query;
    std::map<std::string, std::string> headers;  // names as sent
    std::string body;
};

class DevBackend {
public:
    struct Options {
        std::string folder;
        // When not empty, feed requests must carry it as "cloudToken" (else 401).
        std::string feedToken;
        // When not empty, the callback answers only under /callback/<key>/<credential>/<secret> (else 403).
        std::string apiKey, credential, secret;
    };

    explicit DevBackend(Options options);
    ~DevBackend();
    DevBackend(const DevBackend&) = delete;
    DevBackend& operator=(const DevBackend&) = delete;

    // Binds host:port (0: a free one) and serves; the port, or -1 when it could not bind.
    int Start(const std::string& host = "127.0.0.1", int port = 0);
    void Stop();
    int port() const { return port_; }
    std::string Url(const std::string& path = "") const;

    // What it has been sent so far, in order (the record endpoint itself left out).
    std::vector<RecordedRequest> Requests() const;
    std::vector<RecordedRequest> RequestsTo(const std::string& pathPrefix) const;
    // Called for every request recorded, from the server's threads.
    void SetListener(std::function<void(const RecordedRequest&)> listener);

private:
    void Routes();
    // A route whose requests are recorded before they are answered.
    void On(const char* method, const std::string& pattern, httplib::Server::Handler handler);
    void Record(const httplib::Request& req);
    std::string ReadData(const std::string& name) const;

    Options options_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
    std::string host_ = "127.0.0.1";
    mutable std::mutex mutex_;
    std::vector<RecordedRequest> requests_;
    std::function<void(const RecordedRequest&)> listener_;
};

// The folder's data as the settings a game points at this backend with (remote
// configuration keys to values, the form of remote_config.json).
std::string GameSettingsJson(const DevBackend& backend);

}  // namespace dev_backend
