#include "engine/http/curl_http_client.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/main_thread.h"
#include "tests/engine/support/loopback_server.h"
#include "tests/engine/support/main_thread_pump.h"
#include "tests/engine/temp_dir.h"
#include "tests/engine/support/test_certificate.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using engine::testing_support::LoopbackServer;
using engine::testing_support::PumpUntil;

// `size` zero bytes as one gzip member: a few kilobytes that inflate to megabytes.
std::string GzipOfZeros(std::size_t size) {
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    std::string zeros(size, '\0'), out(deflateBound(&z, size), '\0');
    z.next_in = reinterpret_cast<Bytef*>(zeros.data());
    z.avail_in = static_cast<uInt>(zeros.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

HttpConfig ShortTimeouts() {
    HttpConfig config;
    config.connectTimeout = 300ms;
    config.totalTimeout = 300ms;
    return config;
}

// Lets a handler block until the test is done with it, so the server can stop promptly.
class Gate {
  public:
    void Open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    void Wait(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, limit, [&] { return open_; });
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
};

class CurlHttpClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DrainMainThreadQueue();
        server_.Server().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("2020-07-05/13:45:10", "text/plain");
        });
        server_.Server().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        server_.Server().Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("server fault", "text/plain");
        });
        server_.Server().Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            slowGate_.Wait(5s);
            res.set_content("too late", "text/plain");
        });
        server_.Server().Get(
            "/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        server_.Server().Get("/away", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("http://example.com/hello");
        });
        server_.Server().Get(
            "/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        server_.Server().Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(2 << 20, 'x'), "text/plain");
        });
        // No length given: only what arrives can tell that it is too much.
        server_.Server().Get("/stream", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                if (offset >= (3u << 20)) {
                    sink.done();
                    return true;
                }
                const std::string chunk(64 << 10, 'y');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        // What the server saw of the request, in its answer.
        server_.Server().Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            std::string params;
            for (const auto& [name, value] : req.params) params += name + "=" + value + ";";
            res.set_content(req.method + " " + req.path + " " + params + " " + req.get_header_value("Host") +
                                " " + req.get_header_value("User-Agent") + " " +
                                req.get_header_value("Accept"),
                            "text/plain");
        });
        server_.Server().Get("/gzip", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Content-Encoding", "gzip");
            res.set_content(GzipOfZeros(1000), "text/plain");
        });
        // A redirect to another loopback address, which only libcurl reads.
        server_.Server().Get("/elsewhere", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("http://127.0.0.2:" + std::to_string(refusing_.Port()) + "/");
        });
        server_.Server().Get("/bomb", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Content-Encoding", "gzip");
            res.set_content(GzipOfZeros(8 << 20), "text/plain");
        });
        ASSERT_TRUE(server_.Start());
    }
    void TearDown() override {
        slowGate_.Open();
        server_.Stop();
    }

    Gate slowGate_;
    engine::testing_support::RefusingPort refusing_;
    LoopbackServer server_;
};

bool CurlLoaded() {
    void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

// ctest runs each test in a process of its own, so libcurl is loaded only if this test loaded it.
TEST_F(CurlHttpClientTest, RequestsToThisMachineGoWithoutLibcurlAndSendWhatLibcurlWould) {
    if (CurlLoaded()) GTEST_SKIP() << "libcurl is already loaded: run this test in a process of its own";
    CurlHttpClient client(ShortTimeouts());
    const std::string port = std::to_string(server_.Port());
    struct Case {
        std::string url;
        int status;
        std::string body;
    };
    const Case cases[] = {
        {server_.Url("/echo?a=1&b=x+y"), 200, "GET /echo a=1;b=x y; 127.0.0.1:" + port + " quarnix */*"},
        {server_.Url("/echo", "http", "localhost"), 200, "GET /echo  localhost:" + port + " quarnix */*"},
        {server_.Url("/moved"), 200, "2020-07-05/13:45:10"},
        {server_.Url("/missing"), 404, "no such page"},
        {server_.Url("/gzip"), 200, std::string(1000, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = client.Get(c.url);
        ASSERT_TRUE(PumpUntil([&] { return request->Done(); }));
        EXPECT_FALSE(request->NetworkError()) << request->Error();
        EXPECT_EQ(request->Status(), c.status);
        EXPECT_EQ(request->Body(), c.body);
    }
    // The server down and an answer too slow fail on the same path, with what went wrong.
    const std::pair<std::string, const char*> failures[] = {
        {"http://127.0.0.1:" + std::to_string(refusing_.Port()) + "/time",
         "Failed to connect to 127.0.0.1 port"},
        {server_.Url("/slow"), "timed out after"},
    };
    for (const auto& [url, error] : failures) {
        SCOPED_TRACE(url);
        auto request = client.Get(url);
        ASSERT_TRUE(PumpUntil([&] { return request->Done(); }, 3s));
        EXPECT_TRUE(request->NetworkError());
        EXPECT_NE(request->Error().find(error), std::string::npos) << request->Error();
    }
    EXPECT_FALSE(CurlLoaded());
}

TEST_F(CurlHttpClientTest, OtherAddressesAndRedirectsToThemGoToLibcurl) {
    if (CurlLoaded()) GTEST_SKIP() << "libcurl is already loaded: run this test in a process of its own";
    CurlHttpClient client(ShortTimeouts());
    // 127.0.0.2 is this machine too, but not the shape read without libcurl; nothing listens there.
    for (const std::string& url :
         {server_.Url("/elsewhere"), "http://127.0.0.2:" + std::to_string(refusing_.Port()) + "/"}) {
        SCOPED_TRACE(url);
        auto request = client.Get(url);
        ASSERT_TRUE(PumpUntil([&] { return request->Done(); }, 3s));
        EXPECT_TRUE(request->NetworkError());
        EXPECT_FALSE(request->Error().empty());
        EXPECT_TRUE(CurlLoaded());
    }
}

TEST_F(CurlHttpClientTest, AnswersAreDeliveredOnlyByTheMainThreadQueue) {
    CurlHttpClient client(ShortTimeouts());
    int calls = 0;
    std::thread::id callbackThread;
    auto request = client.Get(server_.Url("/hello"), [&](const HttpRequest& r) {
        ++calls;
        callbackThread = std::this_thread::get_id();
        EXPECT_TRUE(r.Done());
    });
    EXPECT_FALSE(request->Done());

    // The answer arrives on loopback long before this, but nobody has drained the queue yet.
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(request->Done());
    EXPECT_EQ(calls, 0);

    ASSERT_TRUE(PumpUntil([&] { return request->Done(); }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_FALSE(request->NetworkError());
    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(request->Body(), "2020-07-05/13:45:10");
}

TEST_F(CurlHttpClientTest, ErrorStatusIsAnAnswerNotANetworkError) {
    CurlHttpClient client(ShortTimeouts());
    struct Case {
        const char* path;
        int status;
        const char* body;
    };
    for (Case c : {Case{"/missing", 404, "no such page"}, Case{"/broken", 500, "server fault"},
                   Case{"/moved", 200, "2020-07-05/13:45:10"}}) {
        SCOPED_TRACE(c.path);
        auto request = client.Get(server_.Url(c.path));
        ASSERT_TRUE(PumpUntil([&] { return request->Done(); }));
        EXPECT_FALSE(request->NetworkError());
        EXPECT_EQ(request->Status(), c.status);
        EXPECT_EQ(request->Body(), c.body);
    }
}

TEST_F(CurlHttpClientTest, OversizedAnswersAndRedirectsAwayAreFailedRequests) {
    HttpConfig config = ShortTimeouts();
    config.totalTimeout = 5s;
    CurlHttpClient client(config);
    struct Case {
        const char* path;
        const char* error;
    };
    for (Case c : {Case{"/big", "larger than 1048576 bytes"}, Case{"/stream", "larger than 1048576 bytes"},
                   Case{"/bomb", "larger than 1048576 bytes"}, Case{"/away", "refused a redirect"},
                   Case{"/loop", "too many redirects"}}) {
        SCOPED_TRACE(c.path);
        auto request = client.Get(server_.Url(c.path));
        ASSERT_TRUE(PumpUntil([&] { return request->Done(); }));
        EXPECT_TRUE(request->NetworkError());
        EXPECT_NE(request->Error().find(c.error), std::string::npos) << request->Error();
        EXPECT_TRUE(request->Body().empty());
    }
    // A small compressed answer inflates as before.
    config.maxBodyBytes = 9 << 20;
    CurlHttpClient roomy(config);
    auto request = roomy.Get(server_.Url("/bomb"));
    ASSERT_TRUE(PumpUntil([&] { return request->Done(); }));
    EXPECT_FALSE(request->NetworkError()) << request->Error();
    EXPECT_EQ(request->Body().size(), 8u << 20);
}

TEST_F(CurlHttpClientTest, RefusedConnectionTimeOutAndForeignSchemesAreNetworkErrors) {
    CurlHttpClient client(ShortTimeouts());
    engine::testing_support::RefusingPort refusing;
    ASSERT_GT(refusing.Port(), 0);
    engine::testing_support::TempDir dir;
    std::ofstream(dir.Path() / "secret.txt") << "local file";

    const std::string urls[] = {
        "http://127.0.0.1:" + std::to_string(refusing.Port()) + "/",
        server_.Url("/slow"),
        "file://" + (dir.Path() / "secret.txt").string(),
        "not a url at all",
    };
    for (const auto& url : urls) {
        SCOPED_TRACE(url);
        auto start = std::chrono::steady_clock::now();
        auto request = client.Get(url);
        EXPECT_FALSE(request->Done());
        ASSERT_TRUE(PumpUntil([&] { return request->Done(); }, 3s));
        EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
        EXPECT_TRUE(request->NetworkError());
        EXPECT_EQ(request->Status(), 0);
        EXPECT_EQ(request->Body(), "");
        EXPECT_FALSE(request->Error().empty());
    }
}

TEST_F(CurlHttpClientTest, SeveralRequestsAreInFlightAtOnce) {
    // Each handler waits until all three have arrived, which only happens if they run together.
    constexpr int kCount = 3;
    std::atomic<int> arrived{0};
    Gate allArrived;
    server_.Stop();
    LoopbackServer server;
    server.Server().Get("/together", [&](const httplib::Request&, httplib::Response& res) {
        if (++arrived == kCount) allArrived.Open();
        allArrived.Wait(3s);
        res.set_content(arrived == kCount ? "together" : "alone", "text/plain");
    });
    ASSERT_TRUE(server.Start());

    HttpConfig config;
    config.totalTimeout = 2s;
    CurlHttpClient client(config);
    std::vector<std::shared_ptr<HttpRequest>> requests;
    for (int i = 0; i < kCount; ++i) requests.push_back(client.Get(server.Url("/together")));
    ASSERT_TRUE(PumpUntil([&] {
        for (auto& r : requests)
            if (!r->Done()) return false;
        return true;
    }));
    for (auto& r : requests) {
        EXPECT_FALSE(r->NetworkError()) << r->Error();
        EXPECT_EQ(r->Body(), "together");
    }
    allArrived.Open();
}

TEST_F(CurlHttpClientTest, ShuttingDownEndsRunningRequestsAsNetworkErrors) {
    std::shared_ptr<HttpRequest> request;
    int calls = 0;
    {
        HttpConfig config;
        config.totalTimeout = 10s;
        CurlHttpClient client(config);
        request = client.Get(server_.Url("/slow"), [&](const HttpRequest&) { ++calls; });
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_FALSE(request->Done());
    DrainMainThreadQueue();
    EXPECT_TRUE(request->Done());
    EXPECT_TRUE(request->NetworkError());
    EXPECT_EQ(calls, 1);
}

TEST(CurlHttpsClient, VerifiesTheServerCertificateAndItsName) {
    DrainMainThreadQueue();
    engine::testing_support::TestCertificate certificate("IP:127.0.0.1");
    ASSERT_TRUE(certificate.Valid());
    engine::testing_support::TempDir dir;
    auto caFile = dir.Path() / "ca.pem";
    std::ofstream(caFile) << certificate.Pem();

    LoopbackServer server(certificate.Certificate(), certificate.Key());
    server.Server().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("secure hello", "text/plain");
    });
    ASSERT_TRUE(server.Start());

    HttpConfig trusting = ShortTimeouts();
    trusting.totalTimeout = 2s;
    trusting.caFile = caFile.string();
    HttpConfig systemOnly = trusting;
    systemOnly.caFile.clear();

    struct Case {
        const char* what;
        const HttpConfig& config;
        std::string url;
        bool succeeds;
    };
    const Case cases[] = {
        {"trusted certificate", trusting, server.Url("/hello", "https"), true},
        {"unknown issuer", systemOnly, server.Url("/hello", "https"), false},
        {"name not in certificate", trusting, server.Url("/hello", "https", "localhost"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CurlHttpClient client(c.config);
        auto request = client.Get(c.url);
        ASSERT_TRUE(PumpUntil([&] { return request->Done(); }));
        EXPECT_EQ(request->NetworkError(), !c.succeeds) << request->Error();
        EXPECT_EQ(request->Body(), c.succeeds ? "secure hello" : "");
    }
}

}  // namespace
}  // namespace engine
