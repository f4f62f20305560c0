#pragma once

#include "engine/http/curl_http_client.h"
#include "engine/settings/settings.h"

namespace engine {

// The client's time-outs from the build settings ("http.connectTimeoutSeconds",
// "http.requestTimeoutSeconds"; fractions allowed), an optional "http.caFile" and the largest
// body kept, "http.maxBodyBytes" (1 MiB by default).
HttpConfig HttpConfigFromSettings(const Settings& settings);

}  // namespace engine
