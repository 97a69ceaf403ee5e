/*
 * Checks the saved window rectangle in three stages: parsing its text, fitting it to the displays
 * present, and storing it in a folder. The first two tests are tables of cases compared through
 * Show(), which turns a rectangle into text so that a mismatch reads plainly. The last one uses a
 * real folder under the system's temporary directory, and its steps build on each other: nothing
 * saved, a good record, then a damaged one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/WindowGeometry.h"

using namespace rungle;

namespace {

std::string Show(const RectI& r) { return Format("%d,%d %dx%d", r.x, r.y, r.w, r.h); }

}  // namespace

TEST(WindowGeometry, ParsesOnlyAWholeLineOfFourNumbers) {
    // In the "54O" case the last character is a letter O, not a zero. Zero and negative sizes are
    // refused while a negative position is accepted.
    struct Case {
        const char* text;
        bool ok;
        RectI want;
    } cases[] = {
        {"100 50 540 960\n", true, {100, 50, 540, 960}},
        {"-1900 0 600 1000", true, {-1900, 0, 600, 1000}},  // a monitor left of the primary
        {"100 50 540 960\r\n", true, {100, 50, 540, 960}},
        {"", false, {}},
        {"100 50 540", false, {}},
        {"100 50 540 960 7", false, {}},
        {"100 50 0 960", false, {}},
        {"100 50 540 -960", false, {}},
        {"100 50 54O 960", false, {}},
        {"100 50 540 960garbage", false, {}},
        {"100 50 99999999999 960", false, {}},
        {"\x01\x02\xff\xfe", false, {}},
    };
    for (const Case& c : cases) {
        auto got = WindowGeometry::Parse(c.text);
        ASSERT_EQ(got.has_value(), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_EQ(Show(got->rect), Show(c.want)) << '"' << c.text << '"';
        }
    }
    // A round trip: what ToText() writes, Parse() must read back unchanged.
    WindowGeometry g{{-20, 30, 400, 700}};
    EXPECT_EQ(Show(WindowGeometry::Parse(g.ToText())->rect), Show(g.rect));
}

TEST(WindowGeometry, FitKeepsTheWindowReadableAndOnAScreen) {
    const std::vector<RectI> one{{0, 0, 1280, 1024}};
    const std::vector<RectI> two{{0, 0, 1280, 1024}, {1280, 0, 1920, 1080}};
    // Centring on 1280x1024 gives (1280-540)/2 = 370 and (1024-960)/2 = 32. A window hanging off
    // the edge moves just far enough: 1280-540 = 740 and 1024-960 = 64.
    struct Case {
        const char* what;
        std::optional<WindowGeometry> saved;
        std::vector<RectI> displays;
        RectI want;
    } cases[] = {
        {"first run: default size, centred", std::nullopt, one, {370, 32, 540, 960}},
        {"a good place is kept", WindowGeometry{{100, 20, 600, 900}}, one, {100, 20, 600, 900}},
        {"100x100 grows to the minimum", WindowGeometry{{100, 20, 100, 100}}, one, {100, 20, 360, 640}},
        {"too big shrinks to the display", WindowGeometry{{0, 0, 3000, 3000}}, one, {0, 0, 1280, 1024}},
        {"hanging off the right edge moves in", WindowGeometry{{1100, 500, 540, 960}}, one, {740, 64, 540, 960}},
        {"on the second display stays there", WindowGeometry{{1500, 50, 540, 960}}, two, {1500, 50, 540, 960}},
        {"second display gone: centred on the first", WindowGeometry{{1500, 50, 540, 960}}, one, {370, 32, 540, 960}},
        {"far off every display", WindowGeometry{{-50000, -50000, 540, 960}}, two, {370, 32, 540, 960}},
        {"display smaller than the minimum", WindowGeometry{{0, 0, 100, 100}}, {{0, 0, 320, 480}}, {0, 0, 320, 480}},
        {"no display reported", std::nullopt, {}, {0, 0, 540, 960}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Show(WindowGeometry::Fit(c.saved, c.displays).rect), Show(c.want)) << c.what;
}

TEST(WindowGeometry, SavedInTheDataFolderAndADamagedFileIsIgnoredWithALogLine) {
    auto folder = std::filesystem::temp_directory_path() / "rungle-window-geometry-test";
    // Clears what an interrupted run may have left, or the first Load() could find a file.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    EXPECT_FALSE(WindowGeometry::Load(folder.string()));  // first run: nothing saved, nothing said

    ASSERT_TRUE((WindowGeometry{{40, 60, 480, 853}}).Save(folder.string()));
    auto back = WindowGeometry::Load(folder.string());
    ASSERT_TRUE(back);
    EXPECT_EQ(Show(back->rect), "40,60 480x853");

    // Overwrites the good record with three numbers; the temporary stream closes at the end of
    // this statement, so the text is on disk before Load() reads it.
    std::ofstream(folder / WindowGeometry::FILE_NAME) << "40 60 480\n";
    Log::StartCapture();
    EXPECT_FALSE(WindowGeometry::Load(folder.string()));
    auto lines = Log::StopCapture();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("ignoring the saved window geometry"), std::string::npos) << lines[0].text;
    std::filesystem::remove_all(folder);
}
