// Network time: the NTP timestamp arithmetic, a query against a local NTP responder, the Date
// header's exact form, and the errors both readers raise on bad answers.
#include <gtest/gtest.h>

#include "LocalServers.h"
#include "platform/Application.h"
#include "platform/net/HttpDate.h"
#include "platform/net/NetError.h"
#include "platform/net/NtpClient.h"
#include "services/Connectivity.h"
#include "services/LocalClock.h"

namespace rungle::test {
namespace {

// Builds a 48-byte server reply with only the first byte and the transmit timestamp filled in.
// Seconds go to bytes 40-43 and the fraction to 44-47, highest byte first: 0x11223344 is stored as
// 11 22 33 44.
std::vector<unsigned char> NtpAnswer(std::uint32_t seconds, std::uint32_t fraction) {
    std::vector<unsigned char> p(48, 0);
    p[0] = 0x1C;
    for (int i = 0; i < 4; ++i) {
        p[size_t(40 + i)] = (unsigned char)(seconds >> (24 - 8 * i));
        p[size_t(44 + i)] = (unsigned char)(fraction >> (24 - 8 * i));
    }
    return p;
}

// Sets the values back when the test's scope ends, also when an assertion returns early.
struct SceneValues {
    ~SceneValues() {
        for (const char* n : {"netNtpServer", "netNtpPort", "netDateServer"}) Application::SetSceneValue(n, "");
    }
};

// A fraction counts in 1/2^32 s and is cut down to whole milliseconds: 0x40000000 is a quarter, so
// 250 ms.
TEST(NetworkTime, TimestampFractionArithmetic) {
    struct Case {
        std::uint32_t sec, frac;
        std::uint64_t ms;
    } cases[] = {
        {3913056000u, 0, 3913056000000ull},
        {3913056000u, 0x80000000u, 3913056000500ull},   // half of 2^32: exactly 500 ms
        {3913056000u, 0xFFFFFFFFu, 3913056000999ull},   // never rounds up to the next second
        {0xFFFFFFFFu, 0x40000000u, 4294967295250ull},   // the last second of the era stays in 64 bits
    };
    for (auto& c : cases) EXPECT_EQ(NtpClient::TimestampMs(c.sec, c.frac), c.ms) << c.sec << " " << c.frac;
    // Only the low half, 0x55667788, is reversed; the upper 32 bits are dropped.
    EXPECT_EQ(Connectivity::SwapEndianness(0x1122334455667788ull), 0x88776655u);
}

TEST(NetworkTime, AskTheLocalResponder) {
    SceneValues restore;
    // 2024-01-05 13:05:07.500 UTC in NTP seconds.
    const std::uint32_t sec = 1704459907u + 2208988800u;
    // NTP counts seconds from 1900 and Unix from 1970, hence the 2208988800 added above. The sum
    // still fits 32 bits, and the query must take it off again.
    NtpResponder ntp(NtpAnswer(sec, 0x80000000u));
    Application::SetSceneValue("netNtpServer", "127.0.0.1");
    Application::SetSceneValue("netNtpPort", std::to_string(ntp.port()));
    EXPECT_EQ(NtpClient::QueryUnixMs("127.0.0.1", ntp.port()), 1704459907500ll);
    EXPECT_EQ(Connectivity::GetNetworkTime(), LocalClock::FromUnixMs(1704459907500ll));
}

TEST(NetworkTime, BadNtpAnswersAreErrors) {
    // 20 bytes end before the timestamp at byte 40, so there is no time to read.
    NtpResponder shortReply(std::vector<unsigned char>(20, 0));
    EXPECT_THROW(NtpClient::QueryUnixMs("127.0.0.1", shortReply.port()), NetError);
    int silentPort = 0;
    int silent = BindLocal(SOCK_DGRAM, silentPort);  // takes the request and never answers: 3 s time-out
    EXPECT_THROW(NtpClient::QueryUnixMs("127.0.0.1", silentPort), NetError);
    close(silent);
    EXPECT_THROW(NtpClient::QueryUnixMs("", 123), NetError);  // resolves nothing, asks no server
}

TEST(NetworkTime, DateHeaderIsReadExactly) {
    EXPECT_EQ(HttpDate::ParseUnixSec("Fri, 05 Jan 2024 13:05:07 GMT"), 1704459907);
    EXPECT_EQ(HttpDate::ParseUnixSec("Thu, 29 Feb 2024 00:00:00 GMT"), 1709164800);
    // Good form is not enough: 05 Jan 2024 was a Friday, so the same date with Mon is refused, and
    // so are 30 Feb and hour 24.
    for (const char* bad : {"Fri, 5 Jan 2024 13:05:07 GMT", "Fri, 05 Jan 2024 13:05:07 UTC", "Mon, 05 Jan 2024 13:05:07 GMT",
                            "Fri, 05 Jab 2024 13:05:07 GMT", "Thu, 30 Feb 2024 00:00:00 GMT", "Fri, 05 Jan 2024 24:05:07 GMT",
                            "Friday, 05-Jan-24 13:05:07 GMT", ""})
        EXPECT_FALSE(HttpDate::ParseUnixSec(bad).has_value()) << bad;
}

TEST(NetworkTime, DateHeaderServerAndItsFailures) {
    SceneValues restore;
    HttpServer good(HttpMode::Answer, "Date: Fri, 05 Jan 2024 13:05:07 GMT\r\n");
    Application::SetSceneValue("netDateServer", good.url());
    EXPECT_EQ(Connectivity::GetNistTime(), LocalClock::FromUnixMs(1704459907000ll));

    // The request itself succeeds with status 200; the unreadable date is what raises the error.
    // It has the same type as the error for the refused connection below, so both can be caught
    // alike.
    HttpServer badDate(HttpMode::Answer, "Date: yesterday\r\n");
    Application::SetSceneValue("netDateServer", badDate.url());
    EXPECT_THROW(Connectivity::GetNistTime(), NetError);
    Application::SetSceneValue("netDateServer", RefusingUrl());
    EXPECT_THROW(Connectivity::GetNistTime(), NetError);
}

}  // namespace
}  // namespace rungle::test
