#include "engine/log.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/log_capture.h"

namespace engine {
namespace {

TEST(Log, OutsideTextCannotForgeLinesOrGrowWithoutBound) {
    testing_support::LogCapture log;
    LogWarning("version text: 1.0\n[error] forged line\x1b[2J\x07 tail\t");
    LogWarning("빌드 1.0 ok");  // UTF-8 passes as it is
    LogWarning(std::string(10'000, 'a') + "b");
    LogWarning(std::string(2047, 'c') + "한");  // the cut never splits a character
    ASSERT_EQ(log.Lines().size(), 4u);
    EXPECT_EQ(log.Lines()[0], "version text: 1.0\\n[error] forged line\\x1b[2J\\x07 tail\\x09");
    EXPECT_EQ(log.Lines()[1], "빌드 1.0 ok");
    EXPECT_EQ(log.Lines()[2], std::string(2048, 'a') + " ... (7953 more bytes)");
    EXPECT_EQ(log.Lines()[3], std::string(2047, 'c') + " ... (3 more bytes)");
}

}  // namespace
}  // namespace engine
