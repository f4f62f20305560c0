/*
 * Holds the parts of the game's web server that do not speak HTTP: the clock, the path checks, the
 * limits and the start and stop of the listener. GameWebServer::Start makes a WebListener through
 * the registered factory, so the factory must be set before it. The listener gets the
 * configuration and shares the clock, whose mutex lets its threads read the time while another
 * thread changes the mode.
 */
#include "services/game_web_server.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <ctime>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/log.h"
#include "engine/settings/settings.h"
#include "engine/math/checked.h"

namespace services {
namespace {

// std::tm counts years from 1900 and months from 0, hence the two additions. If the conversion
// fails, a default moment is returned.
ServerMoment LocalNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return {};
    return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
            {local.tm_hour, local.tm_min, std::min(local.tm_sec, 59)}};  // a leap second reads as :59
}

std::int64_t SecondsSinceFirstDay(const ServerMoment& m) {
    return m.date.DayNumber() * engine::kSecondsPerDay + m.time.SecondsSinceMidnight();
}

// Past either end of the calendar's years the moment stays at that end.
ServerMoment MomentAt(std::int64_t seconds) {
    const std::int64_t last =
        engine::Date{9999, 12, 31}.DayNumber() * engine::kSecondsPerDay + (engine::kSecondsPerDay - 1);
    // The lower bound also keeps the remainder below from going negative, which would give an
    // invalid time of day.
    seconds = std::clamp<std::int64_t>(seconds, 0, last);
    // For example, second 45,296 of a day splits into 12 hours, 34 minutes and 56 seconds.
    const auto secondOfDay = static_cast<int>(seconds % engine::kSecondsPerDay);
    return {engine::Date::FromDayNumber(seconds / engine::kSecondsPerDay),
            {secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60}};
}

bool AllowedPathCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '/' || c == '-';
}

// Whether `inner` is `outer` or lies below it (both canonical).
bool Inside(const std::filesystem::path& outer, const std::filesystem::path& inner) {
    // Compares whole path components instead of text, so "/srv/data" does not count as containing
    // "/srv/database/x".
    auto o = outer.begin(), i = inner.begin();
    for (; o != outer.end(); ++o, ++i)
        if (i == inner.end() || *o != *i) return false;
    return true;
}

// A local static exists from its first use, so code that sets the factory at start-up does not
// depend on the order in which source files are initialised.
WebListenerFactory& Factory() {
    static WebListenerFactory factory = nullptr;
    return factory;
}

}  // namespace

// The comparison is case-sensitive: ".JSON" gets the binary type, while a name without an
// extension is sent as plain text.
std::string ContentType(const std::filesystem::path& file) {
    const std::string ext = file.extension().string();
    if (ext == ".json") return "application/json; charset=utf-8";
    if (ext == ".txt" || ext.empty()) return "text/plain; charset=utf-8";
    if (ext == ".html") return "text/html; charset=utf-8";
    return "application/octet-stream";
}

void SetWebListenerFactory(WebListenerFactory factory) {
    Factory() = factory;
}

bool HasWebListener() {
    return Factory() != nullptr;
}

std::string ServerDateText(const ServerMoment& moment) {
    return moment.date.ToText() + "/" + moment.time.ToText();
}

void ServerClock::UseLocalClock() {
    std::lock_guard lock(mutex_);
    mode_ = Mode::Local;
}

void ServerClock::SetOffsetSeconds(std::int64_t seconds) {
    std::lock_guard lock(mutex_);
    mode_ = Mode::Offset;
    offsetSeconds_ = seconds;
}

void ServerClock::SetFixed(ServerMoment moment) {
    std::lock_guard lock(mutex_);
    mode_ = Mode::Fixed;
    fixed_ = moment;
}

ServerMoment ServerClock::Now() const {
    std::lock_guard lock(mutex_);
    switch (mode_) {
        case Mode::Fixed:
            return fixed_;
        case Mode::Offset:
            // The local clock is read anew on each call, so a shifted clock keeps running: an
            // offset of 3600 at 23:30 gives 00:30 on the next day. The saturating sum keeps an
            // extreme offset from overflowing before MomentAt clamps it.
            return MomentAt(engine::SaturatingAdd(SecondsSinceFirstDay(LocalNow()), offsetSeconds_));
        case Mode::Local:
            break;
    }
    return LocalNow();
}

std::optional<std::filesystem::path> DocumentPath(const std::filesystem::path& root,
                                                  std::string_view requestPath) {
    // At least one character must follow the slash, so "/" alone names no document.
    if (requestPath.size() < 2 || requestPath.front() != '/') return std::nullopt;
    if (!std::all_of(requestPath.begin(), requestPath.end(), AllowedPathCharacter)) return std::nullopt;
    // Refuses two dots anywhere, even inside a name such as "/a..b".
    if (requestPath.find("..") != std::string_view::npos) return std::nullopt;
    if (requestPath.find("/.") != std::string_view::npos) return std::nullopt;
    std::error_code error;
    const std::filesystem::path base = std::filesystem::canonical(root, error);
    if (error) return std::nullopt;
    // The leading slash is cut off because joining an absolute path would replace the base.
    // canonical follows links and fails for a missing file, so Inside compares real locations.
    const std::filesystem::path file =
        std::filesystem::canonical(base / std::filesystem::path(requestPath.substr(1)), error);
    if (error || !Inside(base, file) || !std::filesystem::is_regular_file(file, error)) return std::nullopt;
    return file;
}

// A full address with no slash after its host gives "/", and a bare "time" becomes "/time".
std::string PathOfAddress(std::string_view address) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (address.substr(0, scheme.size()) != scheme) continue;
        const auto slash = address.find('/', scheme.size());
        return slash == std::string_view::npos ? "/" : std::string(address.substr(slash));
    }
    std::string path(address);
    if (path.empty() || path.front() != '/') path.insert(path.begin(), '/');
    return path;
}

void GameWebServerConfig::ReadLimitsFromSettings() {
    const engine::Settings& settings = engine::CurrentSettings();
    auto seconds = [&](std::string_view key, double& value) {
        const double v = settings.GetDouble(key, value);
        if (std::isfinite(v) && v > 0 && v <= 600) value = v;
    };
    auto count = [&](std::string_view key, int& value, int low, int high) {
        const double v = settings.GetDouble(key, value);
        // The range is checked before the cast, so the value fits an int. Fractions are cut off:
        // 8.9 workers become 8, and 0.5 is refused.
        if (std::isfinite(v) && v >= low && v <= high) value = static_cast<int>(v);
    };
    seconds("server.readTimeoutSeconds", readTimeoutSeconds);
    seconds("server.writeTimeoutSeconds", writeTimeoutSeconds);
    count("server.workers", workers, 1, 256);
    count("server.maxRanges", maxRanges, 1, 64);
}

GameWebServer::GameWebServer(GameWebServerConfig config) : config_(std::move(config)) {}

GameWebServer::~GameWebServer() {
    Stop();
}

bool GameWebServer::Start() {
    if (listener_) return true;
    // After a first successful start port_ holds the bound port, so a restart asks for that one
    // even if the configuration says 0.
    const int port = port_ > 0 ? port_ : config_.port;
    if (!HasWebListener()) {
        engine::LogError("game web server: this build has no HTTP listener; cannot listen on " + config_.host +
                         ":" + std::to_string(port));
        return false;
    }
    auto listener = Factory()();
    const int bound = listener->Listen(config_, clock_, port);
    if (bound <= 0) {
        engine::LogError("game web server: cannot listen on " + config_.host + ":" + std::to_string(port));
        return false;
    }
    // State changes only once the bind has succeeded. On failure the local listener is destroyed,
    // and Running() stays false.
    port_ = bound;
    listener_ = std::move(listener);
    return true;
}

// Does nothing when already stopped, so the destructor can call it after an explicit Stop. port_
// is kept for the next Start and for BaseUrl.
void GameWebServer::Stop() {
    if (!listener_) return;
    listener_->Stop();
    listener_.reset();
}

bool GameWebServer::Running() const {
    return listener_ != nullptr;
}

std::string GameWebServer::BaseUrl() const {
    // A colon in the host marks an IPv6 literal, and the brackets keep its colons apart from the
    // one before the port.
    const std::string host =
        config_.host.find(':') != std::string::npos ? "[" + config_.host + "]" : config_.host;
    return "http://" + host + ":" + std::to_string(port_);
}

}  // namespace services
