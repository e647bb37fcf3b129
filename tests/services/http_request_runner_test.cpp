/*
 * Runs HttpRequestRunner against a web server on the loopback address and checks what the server
 * saw and what the handler was given. A request is a task that a Host component runs while the
 * test steps frames; the handler from Keep stores the result and sets done_, which Run waits for.
 * The routes cover a plain echo, error statuses, a slow answer, a large one and one that breaks
 * off.
 */
#include "services/http_request_runner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/loopback_server.h"

namespace {

class HttpRequestRunnerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Runs on a server thread. The seen fields are read by the tests only after the result has
        // come back, when the handler has already filled them in.
        auto echo = [this](const httplib::Request& req, httplib::Response& res) {
            seenTarget_ = req.target;
            seenType_ = req.get_header_value("Content-Type");
            seenToken_ = req.get_header_value("X-Token");
            res.set_content(req.method + ":" + req.body, "text/plain");
        };
        server_.server().Get("/echo", echo);
        server_.server().Post("/echo", echo);
        server_.server().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/html");
        });
        server_.server().Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("oops", "text/plain");
        });
        server_.server().Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // Longer than the 0.3 s limit set in the failure test, and long enough for the other
            // tests to act while the answer is still pending.
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
            res.set_content("late", "text/plain");
        });
        server_.server().Get("/huge", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(64 * 1024, 'x'), "text/plain");
        });
        server_.server().Get("/cut", [](const httplib::Request&, httplib::Response& res) {
            // Announces 1000 bytes but writes 400, and returning false makes the server drop the
            // connection. The client is left with a body shorter than the announced length.
            res.set_content_provider(1000, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write(std::string(400, 'c').data(), 400);
                return false;  // hangs up half way
            });
        });
        server_.Start();
        host_ = engine::Object::Create("Host")->AddComponent<Host>();
    }

    struct Host : engine::Component {};

    // Drives one request to its end: the task is handed to the host and frames are stepped until
    // the handler sets done_, for up to 5 seconds. done_ is cleared first, or a second call would
    // return at once with the previous result. After a time-out the expectation fails and result_
    // still holds the old value.
    HttpResult Run(engine::Task task) {
        done_ = false;
        host_->StartTask(std::move(task));
        EXPECT_TRUE(StepUntilReal([&] { return done_; }, 5));
        return result_;
    }
    // The handler captures the fixture, so it must not be called after the test ends. It stores
    // the result before raising done_, which is what the waiting loops look at.
    HttpResultHandler Keep() {
        return [this](const HttpResult& r) {
            result_ = r;
            done_ = true;
        };
    }

    testing_support::LoopbackServer server_;
    HttpRequestRunner runner_;
    Host* host_ = nullptr;
    bool done_ = false;
    HttpResult result_;
    std::string seenTarget_, seenType_, seenToken_;
};

TEST_F(HttpRequestRunnerTest, GetBuildsTheAddressFromTheQueries) {
    struct Case {
        std::optional<HttpPairs> queries;
        std::string target;
    };
    // No queries leaves the address alone, while an empty list still adds the "?". Escaping works
    // on UTF-8 bytes: the space becomes %20, "&" %26, "/" %2F, and "é" the two bytes %C3%A9.
    const Case cases[] = {
        {std::nullopt, "/echo"},
        {HttpPairs{}, "/echo?"},
        {HttpPairs{{"os", "android"}, {"gamePackageId", "a.b"}}, "/echo?os=android&gamePackageId=a.b"},
        // Values are escaped, keys go as they are.
        {HttpPairs{{"k", "a b&c/é"}}, "/echo?k=a%20b%26c%2F%C3%A9"},
    };
    for (const Case& c : cases) {
        const HttpResult r = Run(runner_.Get(server_.Url("/echo"), {{"X-Token", "t1"}}, c.queries, Keep()));
        ASSERT_TRUE(std::holds_alternative<HttpOkResult>(r)) << c.target;
        EXPECT_EQ(seenTarget_, c.target);
        EXPECT_EQ(seenToken_, "t1");
        EXPECT_EQ(std::get<HttpOkResult>(r).bytes, "GET:");
    }
    // A key holding a space and an ampersand is sent unchanged (and so splits on the server).
    Run(runner_.Get(server_.Url("/echo"), {}, HttpPairs{{"a&b", "1"}}, Keep()));
    EXPECT_EQ(seenTarget_, "/echo?a&b=1");
}

TEST_F(HttpRequestRunnerTest, PostJsonSendsAsciiJsonWithItsOwnContentType) {
    engine::Json body = engine::Json::object();
    body["bannerId"] = "Bài 1";
    body["os"] = "android";
    const HttpResult r = Run(runner_.PostJson(server_.Url("/echo"), body,
                                              {{"content-type", "text/plain"}, {"X-Token", "t2"}}, Keep()));
    ASSERT_TRUE(std::holds_alternative<HttpOkResult>(r));
    // "à" is two bytes in UTF-8 but comes out as a single "?", so the replacement goes by
    // character and not by byte.
    EXPECT_EQ(std::get<HttpOkResult>(r).bytes, R"(POST:{"bannerId":"B?i 1","os":"android"})");
    // The caller's "content-type: text/plain" loses to the runner's own type although it is spelt
    // in lower case; the other header passes through.
    EXPECT_EQ(seenType_, "application/json");
    EXPECT_EQ(seenToken_, "t2");
}

TEST_F(HttpRequestRunnerTest, EveryFailureIsAnErrorResult) {
    // Both limits are set so that one route breaks each: /slow needs 0.8 s against 0.3 s, and
    // /huge sends 64 KiB against 16 KiB.
    runner_.timeoutSeconds = 0.3;
    runner_.maxBytes = 16 * 1024;
    struct Case {
        const char* what;
        std::string url;
        long status;
    };
    const Case cases[] = {
        {"not found", server_.Url("/missing"), 404},
        {"server error", server_.Url("/broken"), 500},
        {"time-out", server_.Url("/slow"), 0},
        {"huge body", server_.Url("/huge"), 0},
        {"cut mid-answer", server_.Url("/cut"), 0},
        {"refused", "http://127.0.0.1:1/", 0},
    };
    for (const Case& c : cases) {
        const HttpResult r = Run(runner_.Get(c.url, {}, std::nullopt, Keep()));
        ASSERT_TRUE(std::holds_alternative<HttpErrorResult>(r)) << c.what;
        const auto& error = std::get<HttpErrorResult>(r);
        EXPECT_FALSE(error.Message.empty()) << c.what;
        // A 0 in the table means the status is not checked; those cases only need an error result
        // with a message.
        if (c.status) {
            EXPECT_EQ(error.status, c.status) << c.what;
        }
    }
}

TEST_F(HttpRequestRunnerTest, AFrameNeverWaitsForTheAnswer) {
    // The slow answer takes 800 ms; the task has only started when the call returns.
    const auto start = std::chrono::steady_clock::now();
    host_->StartTask(runner_.Get(server_.Url("/slow"), {}, std::nullopt, Keep()));
    Step(3);
    // Half of the server's 800 ms, so a call or a frame that blocked until the answer came would
    // go over it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));
    EXPECT_FALSE(done_);
    EXPECT_TRUE(StepUntilReal([&] { return done_; }, 5));
}

TEST_F(HttpRequestRunnerTest, ATaskStoppedEarlyCallsNothing) {
    host_->StartTask(runner_.Get(server_.Url("/slow"), {}, std::nullopt, Keep()));
    Step();
    engine::World::Destroy(host_->object());
    Step(60);
    // The sleep outlasts the server's 800 ms, so the answer has had time to arrive. The frames
    // stepped afterwards give a late handler its chance to run, which would set done_.
    std::this_thread::sleep_for(std::chrono::milliseconds(900));
    Step(5);
    EXPECT_FALSE(done_);
}

}  // namespace
