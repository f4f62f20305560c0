#pragma once

#include "engine/http/curl_http_client.h"
#include "engine/settings/settings.h"

namespace engine {

// The client's time-outs from the build settings ("http.connectTimeoutSeconds",
// "http.requestTimeoutSeconds"; fractions allowed), and an optional "http.caFile".
HttpConfig HttpConfigFromSettings(const Settings& settings);

}  // namespace engine
