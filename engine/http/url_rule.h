#pragma once

#include <string_view>

namespace engine {

// Only https, or plain http to this machine (localhost, 127.0.0.0/8, [::1]), may be fetched: an
// answer over plain http from elsewhere could be changed on the way. The address is read with
// libcurl's own parser, the one the transfer uses, so "http://127.0.0.1:80@example.com/" is
// judged by the host it really names.
// Plain http to 127.0.0.1 or localhost with a plain path (the game's own server's addresses) is
// judged without libcurl: such an address names that host however it is read.
bool IsHttpsOrLoopbackHttp(std::string_view url);
// Plain http to 127.0.0.1 or localhost, an optional port and a plain path (that shape alone).
bool IsPlainLoopbackHttp(std::string_view url);
// The same rule, always through libcurl's parser (loading libcurl).
bool IsHttpsOrLoopbackHttpAsCurlReadsIt(std::string_view url);

}  // namespace engine
