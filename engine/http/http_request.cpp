/*
 * Carries a finished request's outcome to the main thread and records it there once.
 */
#include "engine/http/http_request.h"

#include "engine/main_thread.h"

namespace engine {

HttpResult NetworkErrorResult(std::string message) {
    HttpResult result;
    result.networkError = true;
    result.error = std::move(message);
    return result;
}

bool HttpRequest::Complete(HttpResult result) {
    if (done_) return false;
    result_ = std::move(result);
    done_ = true;
    return true;
}

void DeliverHttpResult(std::shared_ptr<HttpRequest> request, HttpCallback onDone, HttpResult result) {
    PostToMainThread(
        [request = std::move(request), onDone = std::move(onDone), result = std::move(result)]() mutable {
            // Complete returns false for a request already done, so a second delivery neither
            // replaces the result nor runs its callback.
            if (request->Complete(std::move(result)) && onDone) onDone(*request);
        });
}

}  // namespace engine
