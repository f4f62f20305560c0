/*
 * Tests the small web server that gives the game its date and its documents, first through its
 * parts and then over real loopback connections. The part tests cover which request paths map to a
 * file under the root, how an address setting becomes a path, and how the clock behaves when
 * fixed, offset or pushed past its limits. The RunningServer fixture writes two documents, starts
 * a server on them and asks it questions through an HTTP client. Its clock is reached through the
 * server object, so a test can set the date while requests are being answered.
 */
#include "services/game_web_server.h"

#include <gtest/gtest.h>

#include "engine/http/cpp_httplib.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <vector>

#include "tests/engine/temp_dir.h"

namespace services {
namespace {

namespace fs = std::filesystem;
using engine::testing_support::TempDir;

// The stream is a temporary, closed at the end of the statement, so the file is complete when the
// function returns.
void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Both parse results are dereferenced unchecked, so callers must pass well-formed dates and times.
ServerMoment Moment(const char* date, const char* time) {
    return {*engine::Date::Parse(date), *engine::TimeOfDay::Parse(time)};
}

TEST(GameWebServer, DocumentPathsStayInsideTheRoot) {
    TempDir dir;
    // The root is a subdirectory, which leaves room for a file that exists but lies outside it. A
    // refused path to it then shows a rule at work and not merely a missing file.
    const fs::path root = dir.Path() / "www";
    WriteFile(root / "version.txt", "1.0");
    WriteFile(root / "sub" / "events.json", "{}");
    WriteFile(dir.Path() / "secret.txt", "no");
    // One link leads out of the root and the other stays within it, so the verdict has to depend
    // on the link's target, not on its being a link.
    fs::create_symlink(dir.Path() / "secret.txt", root / "escape.txt");
    fs::create_symlink(root / "version.txt", root / "alias.txt");

    struct Case {
        const char* path;
        bool served;
    };
    const Case cases[] = {
        {"/version.txt", true},
        {"/sub/events.json", true},
        {"/./version.txt", false},  // no component may start with "."
        {"/.env", false},
        {"/sub/.hidden.json", false},
        {"/alias.txt", true},  // a link that stays inside
        {"/escape.txt", false},
        {"/../secret.txt", false},
        {"/sub/../version.txt", false},
        {"/..", false},
        {"//etc/passwd", false},  // would replace the root
        {"version.txt", false},
        {"/", false},
        {"/sub", false},  // a directory
        {"/missing.txt", false},
        {"/version.txt?x=1", false},
        {"/ver sion.txt", false},
        {"/%2e%2e/secret.txt", false},
        {"/vers\\ion.txt", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(DocumentPath(root, c.path).has_value(), c.served) << c.path;
    // With a root that does not exist, even a plain file name gives no path.
    EXPECT_FALSE(DocumentPath(dir.Path() / "no-such-root", "/version.txt"));
}

// A bare name gains a leading slash, a full address is cut down to its path, and an address
// without a path becomes "/".
TEST(GameWebServer, PathOfAnAddressSetting) {
    EXPECT_EQ(PathOfAddress("/time"), "/time");
    EXPECT_EQ(PathOfAddress("time"), "/time");
    EXPECT_EQ(PathOfAddress("https://example.org/api/time"), "/api/time");
    EXPECT_EQ(PathOfAddress("http://127.0.0.1:80"), "/");
}

TEST(GameWebServer, ClockModes) {
    ServerClock clock;
    clock.SetFixed(Moment("2020-07-05", "13:45:10"));
    EXPECT_EQ(clock.Text(), "2020-07-05/13:45:10");

    // An offset moves the local clock; a day forward is tomorrow's date at the same time of day
    // (the two readings are retried if midnight passes between them).
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Drops the offset left by a previous attempt, so that today is read from the plain local
        // clock again.
        clock.UseLocalClock();
        ServerMoment today = clock.Now();
        clock.SetOffsetSeconds(engine::kSecondsPerDay);
        ServerMoment tomorrow = clock.Now();
        // If midnight falls between the readings, the second time of day is smaller than the
        // first, as with 23:59:59 and then 00:00:00, and the dates would be two days apart.
        // Readings more than two seconds apart are retried as well.
        if (tomorrow.time - today.time > 2 || tomorrow.time < today.time) continue;
        EXPECT_EQ(tomorrow.date, today.date.AddDays(1));
        break;
    }
    // Past the calendar's ends the date stays at the end.
    clock.SetOffsetSeconds(INT64_MAX);
    // Adding the largest offset must stop at the last representable second and not wrap round; the
    // smallest offset below does the same at the other end.
    EXPECT_EQ(clock.Text(), "9999-12-31/23:59:59");
    clock.SetOffsetSeconds(INT64_MIN);
    EXPECT_EQ(clock.Text(), "0001-01-01/00:00:00");
}

class RunningServer : public ::testing::Test {
  protected:
    RunningServer() {
        WriteFile(dir.Path() / "www" / "version.txt", "1.2.3");
        WriteFile(dir.Path() / "www" / "events.json", R"({"crystal": 2})");
    }
    // Uses a new client, and so a new connection, for each request. Start must have run, as the
    // port comes from the server. The result is false when no answer arrives.
    httplib::Result Get(const std::string& path) {
        httplib::Client client("127.0.0.1", server->Port());
        client.set_connection_timeout(2);
        return client.Get(path);
    }
    void Start(GameWebServerConfig config = {}) {
        // Overrides whatever root the caller's config holds, so tests set only the other options.
        config.documentRoot = dir.Path() / "www";
        server = std::make_unique<GameWebServer>(config);
        ASSERT_TRUE(server->Start());
    }

    // Declared before the server, so the server is destroyed first and the documents outlive it.
    TempDir dir;
    std::unique_ptr<GameWebServer> server;
};

TEST_F(RunningServer, AnswersTheDateAndTheDocuments) {
    Start();
    EXPECT_EQ(server->BaseUrl(), "http://127.0.0.1:" + std::to_string(server->Port()));
    server->clock().SetFixed(Moment("2021-12-31", "23:59:59"));
    auto time = Get("/time");
    ASSERT_TRUE(time);
    EXPECT_EQ(time->status, 200);
    EXPECT_EQ(time->body, "2021-12-31/23:59:59");

    // The clock can be set while the server runs.
    server->clock().SetFixed(Moment("2022-01-01", "00:00:00"));
    EXPECT_EQ(Get("/time")->body, "2022-01-01/00:00:00");

    auto version = Get("/version.txt");
    ASSERT_TRUE(version);
    EXPECT_EQ(version->status, 200);
    EXPECT_EQ(version->body, "1.2.3");
    EXPECT_EQ(version->get_header_value("Content-Type"), "text/plain; charset=utf-8");
    EXPECT_EQ(Get("/events.json")->body, R"({"crystal": 2})");

    // Refused paths get the same 404 as a file that does not exist, and the server still answers
    // them instead of dropping the connection.
    for (const char* refused : {"/missing.txt", "/../www/version.txt", "/%2e%2e/www/version.txt", "/"}) {
        auto r = Get(refused);
        ASSERT_TRUE(r) << refused;
        EXPECT_EQ(r->status, 404) << refused;
    }
}

TEST_F(RunningServer, ManyRangesAndIdleClientsAreCutShort) {
    GameWebServerConfig config;
    config.workers = 2;
    config.readTimeoutSeconds = 0.3;
    Start(config);
    httplib::Client client("127.0.0.1", server->Port());
    // The document is five bytes long, so all the ranges here and below are valid by themselves.
    // Three are served as partial content and five are refused, which shows that the number of
    // ranges decides.
    auto few = client.Get("/version.txt", {{"Range", "bytes=0-0,1-1,2-2"}});
    ASSERT_TRUE(few);
    EXPECT_EQ(few->status, 206);
    auto many = client.Get("/version.txt", {{"Range", "bytes=0-0,1-1,2-2,3-3,4-4"}});
    ASSERT_TRUE(many);
    EXPECT_EQ(many->status, 416);

    // Connections that start a request and then say nothing hold a worker only until the read
    // time-out: the date still answers.
    std::vector<int> idle;
    // Four stalled connections face two workers. At 0.3 s each they are cleared in two rounds,
    // about 0.6 s, which leaves room under the two second limit for the probe.
    for (int i = 0; i < 4; ++i) {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(server->Port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // Seven bytes of a request line without its end, so the worker has to go on waiting for
        // the rest.
        ASSERT_EQ(::send(fd, "GET /ti", 7, 0), 7);
        idle.push_back(fd);
    }
    httplib::Client probe("127.0.0.1", server->Port());
    // Longer than the two seconds allowed below, so an answer that comes late is still received
    // and fails on the time.
    probe.set_read_timeout(3, 0);
    const auto start = std::chrono::steady_clock::now();
    auto time = probe.Get("/time");
    EXPECT_TRUE(time);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    // Closed only after the probe; closing sooner would release the workers without the time-out.
    for (int fd : idle) ::close(fd);
}

TEST_F(RunningServer, TimePathFromTheSettingAndRestartOnTheSamePort) {
    GameWebServerConfig config;
    // A full address is accepted as the setting, but only its path is served. It replaces the
    // default, so /time is no longer found.
    config.timePath = "https://example.org/api/now";
    Start(config);
    server->clock().SetFixed(Moment("2020-07-05", "13:45:10"));
    EXPECT_EQ(Get("/api/now")->body, "2020-07-05/13:45:10");
    EXPECT_EQ(Get("/time")->status, 404);

    // Port and clock both have to survive a stop: the second start must come up on the same port
    // and still give the fixed date.
    const int port = server->Port();
    server->Stop();
    EXPECT_FALSE(server->Running());
    EXPECT_FALSE(Get("/api/now"));  // refused while down
    ASSERT_TRUE(server->Start());
    EXPECT_EQ(server->Port(), port);
    EXPECT_EQ(Get("/api/now")->body, "2020-07-05/13:45:10");
}

}  // namespace
}  // namespace services
