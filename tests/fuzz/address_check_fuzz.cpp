// Addresses from settings and remote texts: the https-or-this-machine rule never crashes, what
// it lets through over plain http is a loopback host, and the addresses it judges without
// libcurl are judged as libcurl reads them.
#include <cstdlib>

#include "engine/http/url_rule.h"
#include "services/web_addresses.h"
#include "tests/fuzz/fuzz_support.h"

QX_FUZZ_TARGET {
    fuzz::Setup();
    const std::string_view url = fuzz::AsText(data, size);
    const bool allowed = engine::IsHttpsOrLoopbackHttp(url);
    if (allowed != services::IsAllowedGameUrl(url)) std::abort();
    if (allowed != engine::IsHttpsOrLoopbackHttpAsCurlReadsIt(url)) std::abort();
    return 0;
}
