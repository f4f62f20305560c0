#include "engine/http/url_rule.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/http/curl_library.h"

namespace engine {
namespace {

struct UrlDeleter {
    void operator()(CURLU* u) const { Curl()->url_cleanup(u); }
};
struct TextDeleter {
    void operator()(char* s) const { Curl()->free(s); }
};
using Text = std::unique_ptr<char, TextDeleter>;

Text Part(CURLU* url, CURLUPart part) {
    char* value = nullptr;
    if (Curl()->url_get(url, part, &value, 0) != CURLUE_OK) return nullptr;
    return Text(value);
}

bool IsLoopbackIpv4(std::string_view host) {
    // Four dotted decimal parts, the first 127 (curl has already normalised short forms).
    int parts = 0;
    std::size_t start = 0;
    while (start <= host.size()) {
        std::size_t dot = host.find('.', start);
        if (dot == std::string_view::npos) dot = host.size();
        std::string_view part = host.substr(start, dot - start);
        if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string_view::npos)
            return false;
        if (parts == 0 && part != "127") return false;
        ++parts;
        start = dot + 1;
    }
    return parts == 4;
}

// Plain http to 127.0.0.1 or localhost, an optional port and a path of only unreserved
// characters and / ? = & +: an address of this shape names that host however it is read (its
// authority ends at the first slash), and libcurl's parser takes it as it stands. The game's own
// server's addresses have it, so judging them needs no libcurl.
bool IsPlainLoopbackAddress(std::string_view text) {
    constexpr std::string_view kScheme = "http://";
    if (!text.starts_with(kScheme)) return false;
    std::string_view rest = text.substr(kScheme.size());
    if (rest.starts_with("127.0.0.1"))
        rest.remove_prefix(9);
    else if (rest.starts_with("localhost"))
        rest.remove_prefix(9);
    else
        return false;
    if (rest.starts_with(':')) {
        rest.remove_prefix(1);
        const std::size_t digits = std::min(rest.find_first_not_of("0123456789"), rest.size());
        if (digits == 0 || digits > 5 || rest[0] == '0') return false;
        if (std::stoi(std::string(rest.substr(0, digits))) > 65535) return false;
        rest.remove_prefix(digits);
    }
    if (rest.empty()) return true;
    if (rest[0] != '/') return false;
    for (const char c : rest) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           std::string_view("-._~/?=&+").find(c) != std::string_view::npos;
        if (!plain) return false;
    }
    return true;
}

}  // namespace

bool IsPlainLoopbackHttp(std::string_view text) {
    return IsPlainLoopbackAddress(text);
}

bool IsHttpsOrLoopbackHttp(std::string_view text) {
    return IsPlainLoopbackAddress(text) || IsHttpsOrLoopbackHttpAsCurlReadsIt(text);
}

bool IsHttpsOrLoopbackHttpAsCurlReadsIt(std::string_view text) {
    if (text.empty() || text.find('\0') != std::string_view::npos) return false;
    const CurlLibrary* curl = Curl();
    if (!curl) return false;  // an address that cannot be read is refused
    std::unique_ptr<CURLU, UrlDeleter> url(curl->url());
    if (!url || curl->url_set(url.get(), CURLUPART_URL, std::string(text).c_str(), 0) != CURLUE_OK) return false;
    Text scheme = Part(url.get(), CURLUPART_SCHEME);
    Text host = Part(url.get(), CURLUPART_HOST);
    if (!scheme || !host || host.get()[0] == '\0') return false;
    const std::string_view s = scheme.get(), h = host.get();
    if (s == "https") return true;
    if (s != "http") return false;
    return h == "localhost" || h == "[::1]" || IsLoopbackIpv4(h);
}

}  // namespace engine
