/*
 * Judges a URL by its text alone, comparing the scheme and the host cut out of the string.
 */
#include "engine/http/url_policy.h"

namespace engine {
namespace {
bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}
}  // namespace

bool IsHttpsOrLoopbackHttp(std::string_view url) {
    if (StartsWith(url, "https://")) return url.size() > 8;
    if (!StartsWith(url, "http://")) return false;
    std::string_view rest = url.substr(7);
    std::string_view host = rest.substr(0, rest.find_first_of(":/?#"));
    // Cutting "[::1]:80" at its first colon would leave only "[", so a bracketed host runs to its
    // closing bracket.
    if (StartsWith(rest, "[")) host = rest.substr(0, rest.find(']') + 1);
    const bool ipv4Literal = !host.empty() && host.find_first_not_of("0123456789.") == std::string_view::npos;
    return host == "localhost" || host == "[::1]" || (ipv4Literal && StartsWith(host, "127."));
}

}  // namespace engine
