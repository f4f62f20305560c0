/*
 * Fetches one address on this machine with a plain HTTP/1.1 GET, holding the calling thread until
 * there is an answer, an error, a time-out or a stop. FetchPlainLoopback parses the address,
 * connects, sends, gathers raw bytes until the answer is complete, then undoes the chunk framing
 * and after it the compression. Its waits go through WaitFor, which watches the socket and stopFd
 * together, so a readable stopFd ends whichever step is waiting. Deadlines are points in time
 * fixed at the start, so repeated waits share one budget. A redirect is not followed here but
 * returned as an absolute address.
 */
#include "engine/http/loopback_http.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// No timeout, as libcurl reads a zero or negative one.
Clock::time_point DeadlineAfter(Clock::time_point start, std::chrono::milliseconds limit) {
    // The largest time point stands for "no deadline": WaitFor looks for it before subtracting,
    // and std::min against a real deadline picks the real one.
    return limit.count() <= 0 ? Clock::time_point::max() : start + limit;
}

// Owns a connected descriptor, so that the many early returns of FetchPlainLoopback close it. Not
// copyable, since two copies would close the same number twice.
class Socket {
  public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0) close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int Fd() const { return fd_; }

  private:
    int fd_;
};

enum class Wait { Ready, TimedOut, Stopped };

// Waits until fd is ready, stopFd is readable or the deadline has passed; a stop wins when both
// descriptors are ready. A negative stopFd leaves only the socket watched. When poll runs out of
// time it returns 0, and the next round finds no time left and reports the time-out.
Wait WaitFor(int fd, short events, int stopFd, Clock::time_point deadline) {
    for (;;) {
        int timeout = -1;
        if (deadline != Clock::time_point::max()) {
            // Worked out afresh each round, so a signal does not lengthen the wait. Rounded up
            // because poll counts whole milliseconds: 0.4 ms left rounded down would be 0, a
            // time-out before the deadline.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return Wait::TimedOut;
            // poll takes an int; a longer wait is cut to the largest one and the loop waits again.
            timeout = static_cast<int>(std::min<long long>(left, 0x7fffffff));
        }
        pollfd fds[2] = {{fd, events, 0}, {stopFd, POLLIN, 0}};
        const int n = poll(fds, stopFd >= 0 ? 2 : 1, timeout);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Wait::Ready;  // the next call on the socket reports the fault
        if (stopFd >= 0 && (fds[1].revents & POLLIN)) return Wait::Stopped;
        if (n > 0) return Wait::Ready;
    }
}

struct Target {
    std::string host;  // as written: 127.0.0.1 or localhost
    int port = 80;
    std::string hostHeader;
    std::string path;  // what the request line asks for
};

Target ParseTarget(const std::string& url) {
    Target t;
    std::string_view rest = std::string_view(url).substr(std::string_view("http://").size());
    const std::size_t slash = rest.find('/');
    const std::string_view authority = rest.substr(0, slash);
    t.path = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
    const std::size_t colon = authority.find(':');
    t.host = std::string(authority.substr(0, colon));
    if (colon != std::string_view::npos) {
        const std::string_view digits = authority.substr(colon + 1);
        std::from_chars(digits.data(), digits.data() + digits.size(), t.port);
    }
    t.hostHeader = t.port == 80 ? t.host : t.host + ":" + std::to_string(t.port);
    return t;
}

// On success fd is 0 or more and the receiver must close it; on failure it stays -1 and the socket
// has already been closed.
struct Connected {
    int fd = -1;
    std::string error;
    bool stopped = false;
};

// One address family's attempt: a connected non-blocking socket, or why not.
Connected ConnectTo(const sockaddr* address, socklen_t size, int stopFd, Clock::time_point deadline,
                    const Target& target, Clock::time_point start) {
    Connected c;
    const int fd = socket(address->sa_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        c.error = std::string("Could not create a socket: ") + std::strerror(errno);
        return c;
    }
    int result = connect(fd, address, size);
    if (result != 0 && errno == EINPROGRESS) {
        const Wait w = WaitFor(fd, POLLOUT, stopFd, deadline);
        if (w != Wait::Ready) {
            close(fd);
            c.stopped = w == Wait::Stopped;
            const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
            c.error = "Connection timed out after " + std::to_string(waited.count()) + " milliseconds";
            return c;
        }
        // Writable only means that the attempt has ended; SO_ERROR tells how. Its value goes into
        // errno so that a refusal reported late and one reported at once share the message below.
        int fault = 0;
        socklen_t len = sizeof fault;
        getsockopt(fd, SOL_SOCKET, SO_ERROR, &fault, &len);
        errno = fault;
        result = fault == 0 ? 0 : -1;
    }
    if (result != 0) {
        c.error = "Failed to connect to " + target.host + " port " + std::to_string(target.port) + ": " +
                  std::strerror(errno);
        close(fd);
        return c;
    }
    c.fd = fd;
    return c;
}

// Tries IPv4 loopback first, whatever the host's spelling, without a name lookup. Only "localhost"
// gets a second attempt, and not after a stop.
Connected Connect(const Target& target, int stopFd, Clock::time_point deadline, Clock::time_point start) {
    sockaddr_in v4{};
    v4.sin_family = AF_INET;
    v4.sin_port = htons(static_cast<uint16_t>(target.port));
    v4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    Connected c =
        ConnectTo(reinterpret_cast<const sockaddr*>(&v4), sizeof v4, stopFd, deadline, target, start);
    if (c.fd >= 0 || c.stopped || target.host != "localhost") return c;
    // localhost also names ::1, where a server may listen alone.
    sockaddr_in6 v6{};
    v6.sin6_family = AF_INET6;
    v6.sin6_port = htons(static_cast<uint16_t>(target.port));
    v6.sin6_addr = in6addr_loopback;
    Connected again =
        ConnectTo(reinterpret_cast<const sockaddr*>(&v6), sizeof v6, stopFd, deadline, target, start);
    // Both attempts share one deadline. If both fail, the IPv4 error is the one reported.
    return again.fd >= 0 || again.stopped ? again : c;
}

// The casts matter: std::tolower is undefined for a negative char, which a byte above 127 can be.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The parts of an answer's head that decide how its body is framed, decoded or redirected; header
// lines of other names are dropped.
struct Head {
    int status = 0;
    std::optional<std::size_t> contentLength;
    bool chunked = false;
    std::string encoding;
    std::string location;
};

// Expects the text up to and including the line break of the last header line, without the blank
// line. In "HTTP/1.1 200 OK" the space is at index 8 and the status is read from 9 to 11. Null
// means a malformed status line or Content-Length.
std::optional<Head> ParseHead(std::string_view head) {
    Head h;
    std::size_t end = head.find("\r\n");
    const std::string_view statusLine = head.substr(0, end);
    if (!statusLine.starts_with("HTTP/") || statusLine.size() < 12 || statusLine[8] != ' ')
        return std::nullopt;
    const auto [ptr, ec] = std::from_chars(statusLine.data() + 9, statusLine.data() + 12, h.status);
    if (ec != std::errc() || ptr != statusLine.data() + 12) return std::nullopt;
    // Here end is at the line break before the next line, and the loop stops once that break
    // closes the text. Lines without a colon are skipped, and a repeated header replaces the
    // earlier value.
    while (end != std::string_view::npos && end + 2 < head.size()) {
        const std::size_t start = end + 2;
        end = head.find("\r\n", start);
        const std::string_view line = head.substr(start, end == std::string_view::npos ? end : end - start);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view name = line.substr(0, colon), value = Trim(line.substr(colon + 1));
        if (EqualsIgnoringCase(name, "Content-Length")) {
            std::size_t n = 0;
            const auto [p, e] = std::from_chars(value.data(), value.data() + value.size(), n);
            // The whole value must be a number that fits: "12abc", an empty value or an overflow
            // refuses the head, since a guessed length would misplace the end of the body.
            if (e != std::errc() || p != value.data() + value.size()) return std::nullopt;
            h.contentLength = n;
        } else if (EqualsIgnoringCase(name, "Transfer-Encoding")) {
            h.chunked = EqualsIgnoringCase(value, "chunked");
        } else if (EqualsIgnoringCase(name, "Content-Encoding")) {
            h.encoding = std::string(value);
        } else if (EqualsIgnoringCase(name, "Location")) {
            h.location = std::string(value);
        }
    }
    return h;
}

// The chunks joined; null when the framing is broken or the last chunk has not come.
std::optional<std::string> Dechunk(std::string_view data) {
    // For "5\r\nhello\r\n0\r\n\r\n" the first line gives size 5, "hello" is copied, and 5 + 2
    // bytes are dropped to pass the line break after the data; the next line gives 0 and ends the
    // answer.
    std::string out;
    for (;;) {
        const std::size_t lineEnd = data.find("\r\n");
        if (lineEnd == std::string_view::npos) return std::nullopt;
        std::size_t size = 0;
        // Sizes are hexadecimal, and parsing stops at the first other character, so an extension
        // after ";" is ignored.
        const auto [p, e] = std::from_chars(data.data(), data.data() + lineEnd, size, 16);
        if (e != std::errc() || p == data.data()) return std::nullopt;
        data.remove_prefix(lineEnd + 2);
        if (size == 0) return out;  // trailers, if any, are not read
        // Compared without adding to the size, which a hostile chunk line could make wrap.
        if (size > data.size() || data.size() - size < 2) return std::nullopt;
        out.append(data.substr(0, size));
        data.remove_prefix(size + 2);
    }
}

// zlib, opened only for an answer that arrives compressed (the request offers none).
struct Zlib {
    decltype(&inflateInit2_) init;
    decltype(&inflate) run;
    decltype(&inflateEnd) end;
};

// Loaded once, even when several request threads get here together, and a failure is remembered as
// null. The handle is never closed, so the pointers stay valid.
const Zlib* LoadZlib() {
    static const Zlib* const zlib = []() -> const Zlib* {
        static Zlib z;
        void* handle = dlopen("libz.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!handle) return nullptr;
        z.init = reinterpret_cast<decltype(z.init)>(dlsym(handle, "inflateInit2_"));
        z.run = reinterpret_cast<decltype(z.run)>(dlsym(handle, "inflate"));
        z.end = reinterpret_cast<decltype(z.end)>(dlsym(handle, "inflateEnd"));
        return z.init && z.run && z.end ? &z : nullptr;
    }();
    return zlib;
}

enum class Inflated { Ok, TooLarge, Broken };

// gzip or zlib-wrapped deflate, told apart by their headers.
Inflated Inflate(std::string_view in, std::size_t limit, std::string& out) {
    const Zlib* z = LoadZlib();
    if (!z) return Inflated::Broken;
    // Zeroed, so that zlib uses its own default allocator.
    z_stream stream{};
    // 15 is the largest window, and adding 32 makes zlib detect a gzip or zlib header. The version
    // and structure size, normally added by the inflateInit2 macro, have to be passed by hand
    // through a pointer.
    if (z->init(&stream, 15 + 32, ZLIB_VERSION, static_cast<int>(sizeof(z_stream))) != Z_OK)
        return Inflated::Broken;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    stream.avail_in = static_cast<uInt>(in.size());
    Inflated result = Inflated::Broken;
    char buffer[16384];
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        const int code = z->run(&stream, Z_NO_FLUSH);
        const std::size_t produced = sizeof buffer - stream.avail_out;
        // Needs out empty at the start; after that it never exceeds limit and the subtraction
        // cannot wrap. With a limit of 100000 and 98304 bytes kept, 1696 are left, so another full
        // buffer of 16384 is refused before it is copied.
        if (produced > limit - out.size()) {
            result = Inflated::TooLarge;
            break;
        }
        out.append(buffer, produced);
        if (code == Z_STREAM_END) {
            result = Inflated::Ok;
            break;
        }
        // An error, or no output with the input used up, leaves the result Broken. A stream cut
        // short is therefore a failure and not a shorter body.
        if (code != Z_OK || (produced == 0 && stream.avail_in == 0)) break;
    }
    z->end(&stream);
    return result;
}

// Where a Location points, made absolute against the address asked.
std::string Resolve(const Target& from, const std::string& location) {
    if (location.find("://") != std::string::npos) return location;
    const std::string origin = "http://" + from.hostHeader;
    if (location.starts_with("//")) return "http:" + location;
    if (location.starts_with("/")) return origin + location;
    // The query is cut first because it may hold slashes: from "/a/b?x=/y", the location "c" gives
    // "/a/c".
    const std::string path = from.path.substr(0, from.path.find('?'));
    return origin + path.substr(0, path.rfind('/') + 1) + location;
}

// Limits a head whose end never comes, and is also the allowance for chunk framing on top of
// maxBodyBytes.
constexpr std::size_t kMaxHeadBytes = 64 << 10;

}  // namespace

LoopbackAnswer FetchPlainLoopback(const std::string& url, const HttpConfig& config, int stopFd) {
    LoopbackAnswer answer;
    const Clock::time_point start = Clock::now();
    const Clock::time_point total = DeadlineAfter(start, config.totalTimeout);
    const Target target = ParseTarget(url);
    // The earlier deadline ends the attempt: with the defaults that is 10 seconds after the start,
    // and the later steps have what remains of the 30.
    Connected connected =
        Connect(target, stopFd, std::min(total, DeadlineAfter(start, config.connectTimeout)), start);
    if (connected.fd < 0) {
        answer.stopped = connected.stopped;
        answer.result = NetworkErrorResult(connected.error);
        return answer;
    }
    Socket socket(connected.fd);

    // Nothing asks the server to close afterwards, so the end of the answer has to be found from
    // its framing.
    const std::string request = "GET " + target.path + " HTTP/1.1\r\nHost: " + target.hostHeader + "\r\n" +
                                (config.userAgent.empty() ? "" : "User-Agent: " + config.userAgent + "\r\n") +
                                "Accept: */*\r\n\r\n";
    auto timedOut = [&](std::size_t received) {
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
        return NetworkErrorResult("Operation timed out after " + std::to_string(waited.count()) +
                                  " milliseconds with " + std::to_string(received) + " bytes received");
    };
    for (std::size_t sent = 0; sent < request.size();) {
        // May take only part of the request, hence the loop. MSG_NOSIGNAL turns a connection
        // closed by the server into an error here; otherwise SIGPIPE could end the process.
        const ssize_t n = send(socket.Fd(), request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            const Wait w = WaitFor(socket.Fd(), POLLOUT, stopFd, total);
            if (w == Wait::Ready) continue;
            answer.stopped = w == Wait::Stopped;
            answer.result = timedOut(0);
            return answer;
        }
        answer.result =
            NetworkErrorResult(std::string("Failed sending the request: ") + std::strerror(errno));
        return answer;
    }

    std::string raw;
    std::optional<Head> head;
    std::size_t bodyStart = 0;
    char buffer[16384];
    // Whether the answer is complete before the server closes (a server may keep the connection).
    auto complete = [&] {
        if (!head) return false;
        if (head->status == 204 || head->status == 304) return true;
        const std::string_view body = std::string_view(raw).substr(bodyStart);
        // The suffix test is cheap and spares most reads a full Dechunk, which builds the body
        // anew. Chunk data can end in the same four bytes, so Dechunk has the last word.
        if (head->chunked) return body.ends_with("\r\n\r\n") && Dechunk(body).has_value();
        // With neither a length nor chunks the answer is not complete until the server closes.
        return head->contentLength && body.size() >= *head->contentLength;
    };
    for (;;) {
        if (complete()) break;
        const ssize_t n = recv(socket.Fd(), buffer, sizeof buffer, 0);
        // The server closed. Whether that was too early is judged after the loop, from the head,
        // the chunks or the declared length.
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno != EAGAIN) {
                answer.result = NetworkErrorResult(
                    std::string("Failure when receiving data from the peer: ") + std::strerror(errno));
                return answer;
            }
            const Wait w = WaitFor(socket.Fd(), POLLIN, stopFd, total);
            if (w == Wait::Ready) continue;
            answer.stopped = w == Wait::Stopped;
            answer.result = timedOut(raw.size() - bodyStart);
            return answer;
        }
        raw.append(buffer, static_cast<std::size_t>(n));
        if (!head) {
            // Searched from the start of raw, since the blank line may be split between two reads.
            const std::size_t end = raw.find("\r\n\r\n");
            if (end == std::string::npos) {
                if (raw.size() > kMaxHeadBytes) break;
                continue;
            }
            // The first + 2 keeps the last header's line break, which ParseHead expects; the + 4
            // below also passes the blank line.
            head = ParseHead(std::string_view(raw).substr(0, end + 2));
            if (!head) break;
            bodyStart = end + 4;
            if (head->status >= 100 && head->status < 200) {  // an interim answer: the real one follows
                raw.erase(0, bodyStart);
                head.reset();
                continue;
            }
            // A declared length over the limit fails at once, without reading the body.
            if (head->contentLength && *head->contentLength > config.maxBodyBytes) {
                answer.result = NetworkErrorResult(AnswerTooLargeError(config));
                return answer;
            }
        }
        // Raw chunked data includes its framing, so it may run 65536 bytes over; the joined body
        // is held to the exact limit further down.
        if (raw.size() - bodyStart > config.maxBodyBytes + (head->chunked ? kMaxHeadBytes : 0)) {
            answer.result = NetworkErrorResult(AnswerTooLargeError(config));
            return answer;
        }
    }
    if (raw.empty()) {
        answer.result = NetworkErrorResult("Empty reply from server");
        return answer;
    }
    if (!head) {
        answer.result = NetworkErrorResult("Weird server reply");
        return answer;
    }

    std::string_view body = std::string_view(raw).substr(bodyStart);
    // Declared outside the branch because body becomes a view into it and is used until the end;
    // raw must stay unchanged from here for the same reason.
    std::optional<std::string> dechunked;
    if (head->chunked) {
        dechunked = Dechunk(body);
        if (!dechunked) {
            answer.result = NetworkErrorResult(
                "Failure when receiving data from the peer: the answer's chunks are broken");
            return answer;
        }
        body = *dechunked;
    } else if (head->contentLength) {
        if (body.size() < *head->contentLength) {
            answer.result = NetworkErrorResult("Transferred a partial file");
            return answer;
        }
        // Bytes received beyond the declared length are dropped.
        body = body.substr(0, *head->contentLength);
    }

    // A redirect's own body is discarded. Without a Location, a 3xx status is handed back like
    // another answer.
    if (head->status >= 300 && head->status < 400 && !head->location.empty()) {
        answer.redirect = Resolve(target, head->location);
        return answer;
    }
    HttpResult result;
    result.status = head->status;
    if (head->encoding.empty() || EqualsIgnoringCase(head->encoding, "identity")) {
        if (body.size() > config.maxBodyBytes) {
            answer.result = NetworkErrorResult(AnswerTooLargeError(config));
            return answer;
        }
        result.body = std::string(body);
    } else if (EqualsIgnoringCase(head->encoding, "gzip") || EqualsIgnoringCase(head->encoding, "x-gzip") ||
               EqualsIgnoringCase(head->encoding, "deflate")) {
        // The limit now counts decompressed bytes, so a small answer that unpacks beyond it is
        // refused as well.
        switch (Inflate(body, config.maxBodyBytes, result.body)) {
            case Inflated::Ok:
                break;
            case Inflated::TooLarge:
                answer.result = NetworkErrorResult(AnswerTooLargeError(config));
                return answer;
            case Inflated::Broken:
                answer.result = NetworkErrorResult("Error while processing content unencoding");
                return answer;
        }
    } else {
        // An unknown encoding is an error, so the receiver never gets still-encoded bytes as a
        // body.
        answer.result = NetworkErrorResult("Unrecognized content encoding type: " + head->encoding);
        return answer;
    }
    answer.result = std::move(result);
    return answer;
}

}  // namespace engine
