/*
 * Builds an HttpConfig by starting from its defaults and replacing what the settings give in a
 * usable form.
 */
#include "engine/http/http_settings.h"

#include <cmath>

namespace engine {
namespace {

std::chrono::milliseconds Seconds(const Settings& settings, std::string_view key,
                                  std::chrono::milliseconds fallback) {
    // Settings count in seconds, the config in milliseconds: a default of 10000 goes in as 10.0,
    // and a set 2.5 comes out as 2500.
    double seconds = settings.GetDouble(key, static_cast<double>(fallback.count()) / 1000.0);
    // A time-out of zero would mean "wait for ever" to libcurl; nonsense falls back to the default.
    if (!std::isfinite(seconds) || seconds <= 0 || seconds > 24 * 3600) return fallback;
    return std::chrono::milliseconds(static_cast<long long>(std::llround(seconds * 1000.0)));
}

}  // namespace

HttpConfig HttpConfigFromSettings(const Settings& settings) {
    HttpConfig config;
    config.connectTimeout = Seconds(settings, "http.connectTimeoutSeconds", config.connectTimeout);
    config.totalTimeout = Seconds(settings, "http.requestTimeoutSeconds", config.totalTimeout);
    config.caFile = settings.GetString("http.caFile", config.caFile);
    const double maxBody = settings.GetDouble("http.maxBodyBytes", static_cast<double>(config.maxBodyBytes));
    // The range is tested before the cast, because converting a double that size_t cannot hold is
    // undefined.
    if (std::isfinite(maxBody) && maxBody >= 1 && maxBody <= 1e9) config.maxBodyBytes = static_cast<std::size_t>(maxBody);
    return config;
}

}  // namespace engine
