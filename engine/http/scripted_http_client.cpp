/*
 * Answers each request from a map of prepared results, at once through DeliverHttpResult or, while
 * holding, from a queue that Release and ReleaseAll empty. The result is copied out of the script
 * when Get runs, so changing the script later does not alter a request already held.
 */
#include "engine/http/scripted_http_client.h"

#include <cassert>

namespace engine {

void ScriptedHttpClient::SetAnswer(const std::string& url, int status, std::string body) {
    HttpResult result;
    result.status = status;
    result.body = std::move(body);
    script_[url] = std::move(result);
}

void ScriptedHttpClient::SetNetworkError(const std::string& url, std::string message) {
    script_[url] = NetworkErrorResult(std::move(message));
}

std::shared_ptr<HttpRequest> ScriptedHttpClient::Get(std::string url, HttpCallback onDone) {
    requested_.push_back(url);
    auto request = std::make_shared<HttpRequest>(std::move(url));
    HttpResult result;
    if (auto it = script_.find(request->Url()); it != script_.end()) {
        result = it->second;
    } else {
        result = NetworkErrorResult("no scripted answer for " + request->Url());
    }
    if (holding_)
        held_.push_back({request, std::move(onDone), std::move(result)});
    else
        DeliverHttpResult(request, std::move(onDone), std::move(result));
    return request;
}

void ScriptedHttpClient::Release(size_t index) {
    assert(index < held_.size());
    if (index >= held_.size()) return;
    // Taken out of the queue before delivery, so held_ is already consistent whatever the delivery
    // sets off. Later entries move down: after Release(0), the old index 1 is 0.
    Held held = std::move(held_[index]);
    held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(index));
    DeliverHttpResult(std::move(held.request), std::move(held.onDone), std::move(held.result));
}

void ScriptedHttpClient::ReleaseAll() {
    while (!held_.empty()) Release(0);
}

}  // namespace engine
