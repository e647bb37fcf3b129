/*
 * Tests the Web client against a real HTTP server on the loopback address, run by the fixture in
 * its own thread. A request is sent, optionally given an onDone callback by Watch, and then moved
 * along by Finish, which runs frames until isDone is set, because results are delivered during a
 * frame. The server's routes each produce one situation: an echo, a chosen status, a stall, a body
 * of known or unknown length, a broken transfer or a redirect. TearDown must free stalled handlers
 * and shut the client down before it stops the server.
 */
#include "engine/web/web.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/app/application.h"
#include "engine/log/log.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using testing_support::ReadFile;
using testing_support::WriteFile;

namespace fs = std::filesystem;

namespace {

// The bytes /file serves: four blocks, so progress has steps to show.
constexpr size_t kBlock = 64 * 1024;
// Seven has no factor in common with 26, so the pattern runs through the whole alphabet before
// repeating. Since 64 KiB is not a multiple of 26, the four blocks start with a, i, q and y, and a
// block that is lost, repeated or swapped changes the result.
std::string FileBytes() {
    std::string s(4 * kBlock, '\0');
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<char>('a' + (i * 7) % 26);
    return s;
}

}  // namespace

// A loopback server on a free port, answering in its own threads.
class WebTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Sends the request's method and body back as the body, and two of its headers under
        // X-Seen names, so a test can read from the response what the server received.
        auto echo = [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-Seen-Token", req.get_header_value("X-Token"));
            res.set_header("X-Seen-Type", req.get_header_value("Content-Type"));
            res.set_content(req.method + "\n" + req.body, "text/plain");
        };
        server_.Get("/echo", echo);
        server_.Post("/echo", echo);
        server_.Put("/echo", echo);
        server_.Delete("/echo", echo);
        server_.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            res.set_content("status " + std::string(req.matches[1]), "text/plain");
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            // Holds the answer back until TearDown sets release_, or for five seconds at most. A
            // client with a short time limit gives up long before that.
            released_.wait_for(lock, std::chrono::seconds(5), [this] { return release_; });
            res.set_content("late", "text/plain");
        });
        server_.Get(R"(/big/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(std::stoul(req.matches[1]), 'b'), "text/plain");
        });
        // Chunked answers carry no Content-Length, so the client can only learn the size by
        // counting what arrives. For 5000 the provider is called for five chunks of 1000 and then
        // once more to finish.
        server_.Get(R"(/chunked/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            const size_t total = std::stoul(req.matches[1]);
            // total is captured by value because the provider runs after this handler has
            // returned.
            res.set_chunked_content_provider("text/plain", [total](size_t offset, httplib::DataSink& sink) {
                if (offset >= total) {
                    sink.done();
                    return true;
                }
                const std::string chunk(std::min<size_t>(1000, total - offset), 'c');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        server_.Get("/file", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(4 * kBlock, "application/octet-stream",
                                     [](size_t offset, size_t, httplib::DataSink& sink) {
                                         // Built on first use and shared by later requests, since
                                         // the provider is called once for each block.
                                         static const std::string bytes = FileBytes();
                                         // The pause before the second, third and fourth blocks
                                         // spreads the download over many frames, which gives the
                                         // tests time to see partial progress or to abort.
                                         if (offset > 0) std::this_thread::sleep_for(std::chrono::milliseconds(30));
                                         return sink.write(bytes.data() + offset, kBlock);
                                     });
        });
        // Promises a length, sends half of it, then hangs up.
        server_.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(2 * kBlock, "application/octet-stream",
                                     [](size_t offset, size_t, httplib::DataSink& sink) {
                                         // Returning false on the second call breaks the
                                         // connection with 64 of the promised 128 KiB sent.
                                         if (offset > 0) return false;
                                         const std::string half(kBlock, 'h');
                                         return sink.write(half.data(), half.size());
                                     });
        });
        server_.Get("/redirect", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/echo"); });
        server_.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        server_.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });

        // Binding comes before the thread starts, so the port is known here and Url() can use it.
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // The listening thread takes a moment to start, so this waits up to about two seconds for
        // it before any test sends a request.
        for (int i = 0; i < 2000 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(server_.is_running());
    }

    void TearDown() override {
        {
            // The flag changes under the mutex that the /slow handler waits with; otherwise the
            // handler could test it, miss the notification and sleep out its five seconds.
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        Application::Shutdown();  // drops curl's open connections before the server waits on them
        // stop() makes listen_after_bind return, which lets the join below end. The thread is not
        // joinable if SetUp failed before starting it.
        server_.stop();
        if (thread_.joinable()) thread_.join();
        EngineTest::TearDown();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // Runs frames, a millisecond of real time apart, until the request is done (5 s at most).
    bool Finish(const WebRequestPtr& r, const std::function<void()>& eachFrame = {}) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Frames move the request along, and the short sleep gives the server's threads time to
        // answer. A request that is still open after five seconds makes this return false, so
        // callers assert on the result.
        while (!r->isDone && std::chrono::steady_clock::now() < end) {
            Step();
            // Also runs after the frame in which the request finishes, so the callback sees the
            // final state once.
            if (eachFrame) eachFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return r->isDone;
    }

    // Counts onDone calls and keeps the last response.
    struct Calls {
        int count = 0;
        WebResponse last;
    };
    // The callback keeps a reference to calls, which must therefore outlive any frame in which the
    // request can still finish. It replaces an onDone set earlier.
    void Watch(const WebRequestPtr& r, Calls& calls) {
        r->onDone = [&calls](const WebResponse& res) {
            ++calls.count;
            calls.last = res;
        };
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable released_;
    // Guarded by mutex_, since the test thread sets it while server threads read it.
    bool release_ = false;
};

TEST_F(WebTest, MethodsHeadersAndBodiesReachTheServer) {
    struct Case {
        const char* method;
        const char* body;
        const char* echoed;
    } cases[] = {
        {"GET", "", "GET\n"},
        {"POST", "score=10", "POST\nscore=10"},
        {"put", "{\"a\":1}", "PUT\n{\"a\":1}"},  // methods in any case
        {"DELETE", "", "DELETE\n"},
        {"HEAD", "", ""},
    };
    // The HEAD case expects an empty body because such an answer carries headers only, even though
    // the handler sets content.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        WebRequestOptions o;
        o.method = c.method;
        o.url = Url("/echo");
        o.body = c.body;
        o.headers = {{"X-Token", "abc 123"}, {"Content-Type", "text/plain"}};
        auto r = Web::Send(o);
        Calls calls;
        Watch(r, calls);
        ASSERT_TRUE(Finish(r));
        EXPECT_TRUE(r->response.ok()) << r->response.error;
        EXPECT_EQ(r->response.status, 200);
        EXPECT_EQ(r->response.body, c.echoed);
        EXPECT_EQ(r->response.Header("x-seen-token"), "abc 123");  // names match in any case
        // A few more frames after the end would show a callback that fires twice.
        Step(3);
        EXPECT_EQ(calls.count, 1);
        EXPECT_EQ(calls.last.body, r->response.body);
    }
    auto json = Web::PostJson(Url("/echo"), "{\"coins\":5}");
    ASSERT_TRUE(Finish(json));
    // PostJson is given no headers here, so the application/json type the server saw was added by
    // the call itself.
    EXPECT_EQ(json->response.body, "POST\n{\"coins\":5}");
    EXPECT_EQ(json->response.Header("X-Seen-Type"), "application/json");
    EXPECT_EQ(Web::PendingCount(), 0u);
}

TEST_F(WebTest, ErrorStatusesAreFailuresThatKeepTheBody) {
    for (int status : {400, 404, 500, 503}) {
        SCOPED_TRACE(status);
        LogCapture log;
        // An error status is still a complete answer, so status and body are kept. The failure
        // shows in ok(), in an error such as "HTTP 404" and in a logged warning.
        auto r = Web::Get(Url("/status/" + std::to_string(status)));
        Calls calls;
        Watch(r, calls);
        ASSERT_TRUE(Finish(r));
        EXPECT_FALSE(r->response.ok());
        EXPECT_EQ(r->response.status, status);
        EXPECT_EQ(r->response.error, "HTTP " + std::to_string(status));
        EXPECT_EQ(r->response.body, "status " + std::to_string(status));
        EXPECT_EQ(calls.count, 1);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "failed: HTTP " + std::to_string(status)));
    }
    // Just under the line is an answer, not a failure.
    auto r = Web::Get(Url("/status/399"));
    ASSERT_TRUE(Finish(r));
    EXPECT_TRUE(r->response.error.empty()) << r->response.error;
}

TEST_F(WebTest, RedirectsAreFollowedWithinLimitsAndOnlyToTheWeb) {
    auto ok = Web::Get(Url("/redirect"));
    ASSERT_TRUE(Finish(ok));
    EXPECT_TRUE(ok->response.ok()) << ok->response.error;
    EXPECT_EQ(ok->response.body, "GET\n");
    EXPECT_EQ(ok->response.Header("Location"), "");  // the headers are the last answer's

    // /loop keeps pointing at itself until the redirect limit ends it, and /to-file points at a
    // scheme that is not followed. Both end on the redirect answer itself, hence status 302, and
    // its body is not handed on.
    for (const char* path : {"/loop", "/to-file"}) {
        SCOPED_TRACE(path);
        auto r = Web::Get(Url(path));
        ASSERT_TRUE(Finish(r));
        EXPECT_FALSE(r->response.ok());
        EXPECT_FALSE(r->response.error.empty());
        EXPECT_EQ(r->response.status, 302);
        EXPECT_EQ(r->response.body, "");
    }
}

TEST_F(WebTest, TimeOutIsAFailure) {
    // The handler would wait up to five seconds, so the 0.2 second limit runs out first. No answer
    // has arrived by then, and the status stays 0.
    auto r = Web::Get(Url("/slow"), 0.2);
    Calls calls;
    Watch(r, calls);
    ASSERT_TRUE(Finish(r));
    EXPECT_FALSE(r->response.ok());
    EXPECT_EQ(r->response.error, "timed out after 0.2 s");
    EXPECT_EQ(r->response.status, 0);
    EXPECT_EQ(calls.count, 1);
}

TEST_F(WebTest, ResponsesOverTheSizeCapAreFailures) {
    struct Case {
        const char* path;
        bool ok;
    } cases[] = {
        {"/big/1000", true},       // exactly the cap
        {"/big/1001", false},      // length known up front
        {"/chunked/1000", true},
        {"/chunked/5000", false},  // length found out on the way
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        WebRequestOptions o;
        o.url = Url(c.path);
        // The cap is inclusive: 1000 bytes pass and 1001 fail. It has to hold both for a length
        // announced in the headers and for one that only shows as chunks come in.
        o.maxBytes = 1000;
        auto r = Web::Send(o);
        ASSERT_TRUE(Finish(r));
        if (c.ok) {
            EXPECT_TRUE(r->response.ok()) << r->response.error;
            EXPECT_EQ(r->response.body.size(), 1000u);
        } else {
            EXPECT_EQ(r->response.error, "response larger than 1000 bytes");
            EXPECT_EQ(r->response.body, "");  // no half answers
        }
    }
}

TEST_F(WebTest, DownloadIsWrittenWholeWithProgress) {
    const std::string path = data_.File("songs/new/track.bin");
    auto r = Web::Download(Url("/file"), path);
    Calls calls;
    Watch(r, calls);
    std::vector<float> seen;
    bool partialFileVisible = false;
    // Looks after every frame at the progress and at the destination, which must not exist until
    // the request is done. The data is gathered in a .part file beside it, so a reader cannot pick
    // up half a track.
    ASSERT_TRUE(Finish(r, [&] {
        seen.push_back(r->progress);
        if (!r->isDone && fs::exists(path)) partialFileVisible = true;
    }));
    EXPECT_TRUE(r->response.ok()) << r->response.error;
    EXPECT_FALSE(partialFileVisible);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing 256 KiB of letters twice.
    EXPECT_TRUE(ReadFile(path) == FileBytes());
    // The bytes went to the file, so the body stays empty.
    EXPECT_EQ(r->response.body, "");
    EXPECT_EQ(r->progress, 1.0f);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // At least one frame must have seen a value strictly between 0 and 1; progress that jumped
    // straight to the end would pass the sorted check above.
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](float p) { return p > 0 && p < 1; }));
    EXPECT_FALSE(fs::exists(path + ".part"));
    EXPECT_EQ(calls.count, 1);
}

TEST_F(WebTest, FailedDownloadLeavesTheOldFileAndNoPart) {
    struct Case {
        const char* name;
        std::string path;
        double timeout;
        size_t maxBytes;
    } cases[] = {
        {"cut off", "/cut", 5, 1 << 20},
        {"not found", "/status/404", 5, 1 << 20},
        {"over the cap", "/big/5000", 5, 1000},
        {"timed out", "/slow", 0.2, 1 << 20},
    };
    // Each row fails in a different way: a broken connection, an error status, too many bytes, and
    // no answer in time. The limits that a row does not test are generous; 1 MiB is well above the
    // 128 KiB that /cut promises.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dest = data_.File(std::string("dl/") + c.name + ".bin");
        // A file already at the destination must survive, so the download may replace it only once
        // it has succeeded.
        WriteFile(dest, "old");
        WebRequestOptions o;
        o.url = Url(c.path);
        o.downloadPath = dest;
        o.timeoutSeconds = c.timeout;
        o.maxBytes = c.maxBytes;
        auto r = Web::Send(o);
        ASSERT_TRUE(Finish(r));
        EXPECT_FALSE(r->response.ok());
        EXPECT_EQ(ReadFile(dest), "old");
        EXPECT_FALSE(fs::exists(dest + ".part"));
    }
    // Where the download would land does not exist: nothing is made.
    const std::string fresh = data_.File("dl/fresh.bin");
    auto r = Web::Download(Url("/cut"), fresh);
    ASSERT_TRUE(Finish(r));
    EXPECT_FALSE(r->response.ok());
    EXPECT_FALSE(fs::exists(fresh));
    EXPECT_FALSE(fs::exists(fresh + ".part"));
}

TEST_F(WebTest, OnlyHttpAndHttpsUrlsAreAccepted) {
    const char* refused[] = {
        "ftp://127.0.0.1/file", "file:///etc/hostname", "gopher://127.0.0.1/", "javascript:alert(1)",
        "127.0.0.1/echo",  // no scheme
        "",
    };
    for (const char* url : refused) {
        SCOPED_TRACE(url);
        LogCapture log;
        auto r = Web::Get(url);
        Calls calls;
        Watch(r, calls);  // set after Send, as callers do: it still runs
        // One frame is enough because a refused URL does not wait for the network.
        Step();
        ASSERT_TRUE(r->isDone);
        EXPECT_EQ(r->response.error, "only http and https URLs are allowed");
        EXPECT_EQ(r->response.status, 0);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Web request refused"));
        // The refusal is logged as one error, with no second entry for the failed request.
        EXPECT_EQ(log.Entries().size(), 1u);
        Step();
        EXPECT_EQ(calls.count, 1);
    }
    WebRequestOptions trace;
    // The URL is a good one here, so the method alone causes the refusal.
    trace.method = "TRACE";
    trace.url = Url("/echo");
    auto t = Web::Send(trace);
    Step();
    ASSERT_TRUE(t->isDone);
    EXPECT_EQ(t->response.error, "unsupported method 'TRACE'");

    // The scheme is matched in any case.
    auto upper = Web::Get("HTTP://127.0.0.1:" + std::to_string(port_) + "/echo");
    ASSERT_TRUE(Finish(upper));
    EXPECT_TRUE(upper->response.ok()) << upper->response.error;
}

TEST_F(WebTest, AbortEndsTheRequestOnceAndLeavesNoFile) {
    const std::string path = data_.File("aborted.bin");
    auto r = Web::Download(Url("/file"), path);
    Calls calls;
    Watch(r, calls);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Waits for the first bytes so that the abort lands in the middle of the transfer, when there
    // is a .part file to clean up. The server's pauses between blocks keep progress below 1 for
    // long enough.
    while (r->progress == 0 && std::chrono::steady_clock::now() < end) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_GT(r->progress, 0);
    ASSERT_LT(r->progress, 1);
    r->Abort();
    // Abort takes effect by the next frame, which sets isDone and runs onDone as for any other
    // failure.
    Step();
    ASSERT_TRUE(r->isDone);
    EXPECT_EQ(r->response.error, "aborted");
    Step(3);
    EXPECT_EQ(calls.count, 1);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(fs::exists(path + ".part"));
    EXPECT_EQ(Web::PendingCount(), 0u);

    // Aborting what is already done changes nothing.
    auto done = Web::Get(Url("/echo"));
    ASSERT_TRUE(Finish(done));
    done->Abort();
    Step();
    EXPECT_TRUE(done->response.ok());
}

TEST_F(WebTest, OnDoneMaySendTheNextRequest) {
    WebRequestPtr second;
    auto first = Web::Get(Url("/echo"));
    // Sends from inside the frame that is finishing the first request, so the client has to cope
    // with a new request being added while it settles a finished one.
    first->onDone = [&](const WebResponse&) { second = Web::PostJson(Url("/echo"), "{}"); };
    ASSERT_TRUE(Finish(first));
    ASSERT_TRUE(second);
    ASSERT_TRUE(Finish(second));
    EXPECT_EQ(second->response.body, "POST\n{}");
}

TEST_F(WebTest, ShutdownSettlesWhatIsPendingWithoutCallingBack) {
    const std::string path = data_.File("never.bin");
    auto slow = Web::Get(Url("/slow"));
    auto download = Web::Download(Url("/file"), path);
    int calls = 0;
    // Both requests share one counter, so a callback from either would show.
    slow->onDone = download->onDone = [&](const WebResponse&) { ++calls; };
    // Two frames let both requests get under way, so Shutdown has to deal with running transfers.
    Step(2);
    // No frame follows, so Shutdown itself must mark the requests done and remove the .part file.
    // The fixture's TearDown calls it again, so a second call has to be harmless.
    Application::Shutdown();
    EXPECT_TRUE(slow->isDone);
    EXPECT_TRUE(download->isDone);
    EXPECT_EQ(slow->response.error, "aborted");
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(fs::exists(path + ".part"));
    EXPECT_EQ(Web::PendingCount(), 0u);
}

TEST_F(WebTest, HttpsRefusesACertificateNobodyVouchesFor) {
    // A self-signed certificate made for these tests.
    const fs::path here = fs::path(BEATDUEL_TEST_SOURCES) / "engine" / "web";
    httplib::SSLServer tls((here / "loopback-cert.pem").c_str(), (here / "loopback-key.pem").c_str());
    ASSERT_TRUE(tls.is_valid());
    tls.Get("/echo", [](const httplib::Request&, httplib::Response& res) { res.set_content("secret", "text/plain"); });
    const int port = tls.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    // This second server has a thread of its own, which the fixture knows nothing about; the test
    // stops and joins it at the end.
    std::thread serving([&] { tls.listen_after_bind(); });

    // The server does answer when nobody checks it...
    httplib::SSLClient unchecked("127.0.0.1", port);
    // With checking turned off the same server answers normally, so the failure further down can
    // only come from the certificate and not from a server that is down.
    unchecked.enable_server_certificate_verification(false);
    auto plain = unchecked.Get("/echo");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->body, "secret");

    // ...but we check.
    auto r = Web::Get("https://127.0.0.1:" + std::to_string(port) + "/echo");
    ASSERT_TRUE(Finish(r));
    EXPECT_FALSE(r->response.ok());
    // The error has to mention the certificate; a refused connection or a time-out would also make
    // ok() false.
    EXPECT_NE(r->response.error.find("certificate"), std::string::npos) << r->response.error;
    EXPECT_EQ(r->response.body, "");

    // The same order as in TearDown: the client lets go of its connections before the server is
    // stopped and its thread joined.
    Application::Shutdown();
    tls.stop();
    serving.join();
}
