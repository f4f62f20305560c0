#include "engine/http/curl_http_client.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/http/curl_library.h"
#include "engine/http/loopback_http.h"
#include "engine/log.h"

namespace engine {
namespace {

constexpr int kMaxRedirects = 10;

long ToCurlMillis(std::chrono::milliseconds ms) {
    return ms.count() < 0 ? 0L : static_cast<long>(std::min<long long>(ms.count(), 0x7fffffffLL));
}

struct PendingGet {
    std::shared_ptr<HttpRequest> request;
    HttpCallback onDone;
    // Where to go when not the request's own address (a redirect taken over from a loopback
    // request), and how many redirects led there.
    std::string url;
    int redirects = 0;
};

// A loopback request's thread; `done` once it has handed its request on.
struct LoopbackThread {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
};

// One running transfer; its address is the easy handle's private pointer.
struct Transfer {
    PendingGet pending;
    CURL* easy = nullptr;
    std::string body;
    std::size_t maxBodyBytes = 0;
    bool tooLarge = false;
    int redirects = 0;
    char errorText[CURL_ERROR_SIZE] = {};
};

// Bodies arrive here decompressed, so the limit holds for what the game keeps in memory.
size_t AppendBody(char* data, size_t size, size_t count, void* userData) {
    auto* t = static_cast<Transfer*>(userData);
    const size_t n = size * count;
    if (n > t->maxBodyBytes - t->body.size()) {
        t->tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    t->body.append(data, n);
    return n;
}

}  // namespace

std::string AnswerTooLargeError(const HttpConfig& config) {
    return "the answer is larger than " + std::to_string(config.maxBodyBytes) + " bytes";
}

struct CurlHttpClient::Worker {
    // Set by the worker thread once libcurl is loaded, before `ready`; fixed from then on.
    const CurlLibrary* curl = nullptr;
    CURLM* multi = nullptr;
    HttpConfig config;
    std::mutex mutex;
    std::condition_variable queued;                                // incoming or stopping changed
    std::vector<PendingGet> incoming;                              // guarded by mutex
    bool stopping = false;                                         // guarded by mutex
    bool ready = false;                                            // guarded by mutex
    bool failed = false;                                           // guarded by mutex
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> running;  // worker thread only
    std::thread thread;
    // Plain http to this machine goes on threads of its own, without libcurl (see loopback_http.h).
    int stopFd = -1;                       // readable once the client is shutting down
    std::vector<LoopbackThread> loopback;  // guarded by mutex

    void Enqueue(PendingGet pending);
    void StartLoopback(PendingGet pending);
    void RunLoopback(PendingGet pending);

    void Run();
    bool Load();
    void Start(PendingGet pending);
    void Finish(CURL* easy, CURLcode code);
    bool Configure(Transfer& t);
};

bool CurlHttpClient::Worker::Configure(Transfer& t) {
    CURL* e = t.easy;
    bool ok = true;
    auto set = [&](CURLoption option, auto value) {
        ok = ok && curl->easy_setopt(e, option, value) == CURLE_OK;
    };
    t.maxBodyBytes = config.maxBodyBytes;
    t.redirects = t.pending.redirects;
    set(CURLOPT_URL, (t.pending.url.empty() ? t.pending.request->Url() : t.pending.url).c_str());
    set(CURLOPT_PRIVATE, static_cast<void*>(&t));
    set(CURLOPT_WRITEFUNCTION, &AppendBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(&t));
    set(CURLOPT_ERRORBUFFER, t.errorText);
    // Signals cannot reach a worker thread safely; time-outs are the multi loop's job anyway.
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT_MS, ToCurlMillis(config.connectTimeout));
    set(CURLOPT_TIMEOUT_MS, ToCurlMillis(config.totalTimeout));
    // Addresses come from settings and remote texts: nothing but web requests, also after a redirect.
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Redirects are followed here, one at a time, so each target meets the same address rule.
    set(CURLOPT_FOLLOWLOCATION, 0L);
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(config.maxBodyBytes));
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_USERAGENT, config.userAgent.c_str());
    if (!config.caFile.empty()) set(CURLOPT_CAINFO, config.caFile.c_str());
    return ok;
}

void CurlHttpClient::Worker::Start(PendingGet pending) {
    auto transfer = std::make_unique<Transfer>();
    transfer->pending = std::move(pending);
    transfer->easy = curl->easy_init();
    if (transfer->easy == nullptr || !Configure(*transfer) ||
        curl->multi_add_handle(multi, transfer->easy) != CURLM_OK) {
        if (transfer->easy != nullptr) curl->easy_cleanup(transfer->easy);
        DeliverHttpResult(std::move(transfer->pending.request), std::move(transfer->pending.onDone),
                          NetworkErrorResult("could not start the request"));
        return;
    }
    CURL* easy = transfer->easy;
    running.emplace(easy, std::move(transfer));
}

void CurlHttpClient::Worker::Finish(CURL* easy, CURLcode code) {
    auto it = running.find(easy);
    if (it == running.end()) return;
    std::unique_ptr<Transfer> t = std::move(it->second);
    running.erase(it);
    HttpResult result;
    long status = 0;
    if (code == CURLE_OK) curl->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    char* location = nullptr;
    if (code == CURLE_OK && status >= 300 && status < 400 &&
        curl->easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location != nullptr) {
        std::string target = location;
        if (t->redirects >= kMaxRedirects) {
            result = NetworkErrorResult("too many redirects");
        } else if (!config.redirectRule || !config.redirectRule(target)) {
            result = NetworkErrorResult("refused a redirect to an address that is not https or this machine");
        } else {
            // The same handle goes again to the new address, with what it has received dropped.
            curl->multi_remove_handle(multi, easy);
            t->body.clear();
            t->errorText[0] = '\0';
            ++t->redirects;
            if (curl->easy_setopt(easy, CURLOPT_URL, target.c_str()) == CURLE_OK &&
                curl->multi_add_handle(multi, easy) == CURLM_OK) {
                running.emplace(easy, std::move(t));
                return;
            }
            result = NetworkErrorResult("could not follow a redirect");
            curl->easy_cleanup(easy);
            DeliverHttpResult(std::move(t->pending.request), std::move(t->pending.onDone), std::move(result));
            return;
        }
    } else if (code == CURLE_OK) {
        result.status = static_cast<int>(status);
        result.body = std::move(t->body);
    } else if (t->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result = NetworkErrorResult(AnswerTooLargeError(config));
    } else {
        result = NetworkErrorResult(t->errorText[0] != '\0' ? t->errorText : curl->easy_strerror(code));
    }
    curl->multi_remove_handle(multi, easy);
    curl->easy_cleanup(easy);
    DeliverHttpResult(std::move(t->pending.request), std::move(t->pending.onDone), std::move(result));
}

// Waits for the first request (or the end), then loads libcurl: a client nobody asks never
// loads it, and the thread that makes the client or queues a request never waits for the load.
bool CurlHttpClient::Worker::Load() {
    {
        std::unique_lock lock(mutex);
        queued.wait(lock, [this] { return stopping || !incoming.empty(); });
        if (stopping) return false;
    }
    const CurlLibrary* library = Curl();  // logged when it cannot be loaded
    CURLM* transfers = library ? library->multi_init() : nullptr;
    if (library && !transfers)
        LogError("HTTP: could not create the transfer engine; every request will fail");
    std::vector<PendingGet> refused;
    {
        std::lock_guard lock(mutex);
        curl = library;
        multi = transfers;
        ready = transfers != nullptr;
        failed = !ready;
        if (failed) refused.swap(incoming);
    }
    for (auto& pending : refused)
        DeliverHttpResult(std::move(pending.request), std::move(pending.onDone),
                          NetworkErrorResult("no transfer engine"));
    return ready;
}

void CurlHttpClient::Worker::Run() {
    if (!Load()) {
        // Stopped before the first request, or no transfer engine: nothing is running.
        std::vector<PendingGet> leftover;
        {
            std::lock_guard lock(mutex);
            leftover.swap(incoming);
        }
        for (auto& pending : leftover)
            DeliverHttpResult(std::move(pending.request), std::move(pending.onDone),
                              NetworkErrorResult("the HTTP client was shut down"));
        return;
    }
    for (;;) {
        std::vector<PendingGet> batch;
        {
            std::lock_guard lock(mutex);
            if (stopping) break;
            batch.swap(incoming);
        }
        for (auto& pending : batch) Start(std::move(pending));

        int stillRunning = 0;
        curl->multi_perform(multi, &stillRunning);
        int queued = 0;
        while (CURLMsg* message = curl->multi_info_read(multi, &queued)) {
            if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
        }
        // Sleeps until a socket is ready, a time-out is due or Get/stop wakes it.
        curl->multi_poll(multi, nullptr, 0, 1000, nullptr);
    }

    std::vector<PendingGet> leftover;
    {
        std::lock_guard lock(mutex);
        leftover.swap(incoming);
    }
    for (auto& [easy, t] : running) {
        curl->multi_remove_handle(multi, easy);
        curl->easy_cleanup(easy);
        leftover.push_back(std::move(t->pending));
    }
    running.clear();
    for (auto& pending : leftover)
        DeliverHttpResult(std::move(pending.request), std::move(pending.onDone),
                          NetworkErrorResult("the HTTP client was shut down"));
}

void CurlHttpClient::Worker::RunLoopback(PendingGet pending) {
    std::string url = pending.request->Url();
    for (int redirects = 0;;) {
        LoopbackAnswer answer = FetchPlainLoopback(url, config, stopFd);
        HttpResult result;
        if (answer.stopped) {
            result = NetworkErrorResult("the HTTP client was shut down");
        } else if (answer.redirect.empty()) {
            result = std::move(answer.result);
        } else if (redirects >= kMaxRedirects) {
            result = NetworkErrorResult("too many redirects");
        } else if (!config.redirectRule || !config.redirectRule(answer.redirect)) {
            result = NetworkErrorResult("refused a redirect to an address that is not https or this machine");
        } else if (IsPlainLoopbackHttp(answer.redirect)) {
            ++redirects;
            url = std::move(answer.redirect);
            continue;
        } else {
            // Another shape of address: libcurl reads it and takes the request from here.
            pending.url = std::move(answer.redirect);
            pending.redirects = redirects + 1;
            Enqueue(std::move(pending));  // the worker outlives this thread (see the destructor)
            return;
        }
        DeliverHttpResult(std::move(pending.request), std::move(pending.onDone), std::move(result));
        return;
    }
}

void CurlHttpClient::Worker::StartLoopback(PendingGet pending) {
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::lock_guard lock(mutex);
    // Threads whose requests are over are joined as new ones come, so they do not pile up.
    std::erase_if(loopback, [](LoopbackThread& t) {
        if (!t.done->load()) return false;
        t.thread.join();
        return true;
    });
    loopback.push_back({std::thread([this, done, pending = std::move(pending)]() mutable {
                            RunLoopback(std::move(pending));
                            done->store(true);
                        }),
                        done});
}

void CurlHttpClient::Worker::Enqueue(PendingGet pending) {
    bool ready = false;
    {
        std::unique_lock lock(mutex);
        if (failed) {
            lock.unlock();
            DeliverHttpResult(std::move(pending.request), std::move(pending.onDone),
                              NetworkErrorResult("no transfer engine"));
            return;
        }
        incoming.push_back(std::move(pending));
        ready = this->ready;
    }
    if (ready)
        curl->multi_wakeup(multi);
    else
        queued.notify_one();  // the worker loads libcurl, then takes it
}

CurlHttpClient::CurlHttpClient(HttpConfig config) : worker_(std::make_unique<Worker>()) {
    worker_->config = std::move(config);
    worker_->stopFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    worker_->thread = std::thread([w = worker_.get()] { w->Run(); });
}

CurlHttpClient::~CurlHttpClient() {
    // Loopback requests first: one that a redirect hands to libcurl still finds its worker.
    std::vector<LoopbackThread> loopback;
    {
        std::lock_guard lock(worker_->mutex);
        loopback.swap(worker_->loopback);
    }
    if (worker_->stopFd >= 0) {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(worker_->stopFd, &one, sizeof one);
    }
    for (auto& t : loopback) t.thread.join();

    bool ready = false;
    {
        std::lock_guard lock(worker_->mutex);
        worker_->stopping = true;
        ready = worker_->ready;
    }
    worker_->queued.notify_all();
    if (ready) worker_->curl->multi_wakeup(worker_->multi);
    worker_->thread.join();
    if (worker_->multi) worker_->curl->multi_cleanup(worker_->multi);
    if (worker_->stopFd >= 0) close(worker_->stopFd);
}

std::shared_ptr<HttpRequest> CurlHttpClient::Get(std::string url, HttpCallback onDone) {
    auto request = std::make_shared<HttpRequest>(std::move(url));
    PendingGet pending{request, std::move(onDone), {}, 0};
    // Without its stop signal a loopback request could not be ended at shutdown: libcurl takes it.
    if (worker_->stopFd >= 0 && IsPlainLoopbackHttp(request->Url()))
        worker_->StartLoopback(std::move(pending));
    else
        worker_->Enqueue(std::move(pending));
    return request;
}

}  // namespace engine
