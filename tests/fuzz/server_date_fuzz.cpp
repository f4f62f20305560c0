// The time source's answer: "yyyy-MM-dd/HH:mm:ss" or anything else a server may send.
#include "engine/http/http_request.h"
#include "state/time_manager.h"
#include "tests/fuzz/fuzz_support.h"

QX_FUZZ_TARGET {
    fuzz::Setup();
    engine::HttpResult result;
    result.status = 200;
    result.body = std::string(fuzz::AsText(data, size));
    state::TimeManager::ReadAnswer(result);
    return 0;
}
