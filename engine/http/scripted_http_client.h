#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/http/http_request.h"

namespace engine {

// A stand-in client for tests of code that fetches: answers come from a script keyed by the whole
// URL, and are delivered through the main-thread queue like real ones. A URL with no script fails
// as a network error.
class ScriptedHttpClient : public HttpClient {
  public:
    void SetAnswer(const std::string& url, int status, std::string body);
    void SetNetworkError(const std::string& url, std::string message = "scripted network error");
    void ClearScript() { script_.clear(); }

    // While holding, requests wait (in order) until released, so a test can choose who finishes first.
    void SetHolding(bool holding) { holding_ = holding; }
    size_t HeldCount() const { return held_.size(); }
    void Release(size_t index);
    void ReleaseAll();

    const std::vector<std::string>& RequestedUrls() const { return requested_; }

    std::shared_ptr<HttpRequest> Get(std::string url, HttpCallback onDone = {}) override;

  private:
    struct Held {
        std::shared_ptr<HttpRequest> request;
        HttpCallback onDone;
        HttpResult result;
    };
    std::map<std::string, HttpResult> script_;
    std::vector<Held> held_;
    std::vector<std::string> requested_;
    bool holding_ = false;
};

}  // namespace engine
