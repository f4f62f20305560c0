#pragma once

#include <string_view>

namespace engine {

// Only https, or plain http to a loopback address, may be fetched: a remote answer over plain http
// could be changed on the way.
bool IsHttpsOrLoopbackHttp(std::string_view url);

}  // namespace engine
