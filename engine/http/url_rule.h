#pragma once

#include <string_view>

namespace engine {

// Only https, or plain http to this machine (localhost, 127.0.0.0/8, [::1]), may be fetched: an
// answer over plain http from elsewhere could be changed on the way. The address is read with
// libcurl's own parser, the one the transfer uses, so "http://127.0.0.1:80@example.com/" is
// judged by the host it really names.
bool IsHttpsOrLoopbackHttp(std::string_view url);

}  // namespace engine
