/*
 * Captures an info and an error line and checks their count, one's level and the other's formatted
 * text.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"

using namespace rungle;

TEST(Log, CapturedLinesKeepLevelAndText) {
    Log::StartCapture();
    Log::Info("hello");
    Log::Error(Format("bad %d", 7));
    auto lines = Log::StopCapture();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[1].text, "bad 7");
}
