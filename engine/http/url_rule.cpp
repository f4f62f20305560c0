#include "engine/http/url_rule.h"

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

}  // namespace

bool IsHttpsOrLoopbackHttp(std::string_view text) {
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
