#pragma once

#include <string>

namespace lobby {

// What a lobby panel shows in place of a server-date decision it cannot make.
inline std::string NetworkErrorText(bool english) {
    return english ? "Network Error" : "네트워크 연결 실패";
}

}  // namespace lobby
