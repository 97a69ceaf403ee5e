// The fast PNG writer against a PNG reader: every kind of picture decodes to the pixels written,
// and the flat pictures screens are mostly made of come out small.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/render/FastPng.h"

namespace rungle {
namespace {

// Reads a PNG held in memory as four bytes per pixel, whatever channels the file has, so the
// result compares directly with the writer's input. An unreadable picture gives an empty vector.
std::vector<uint8_t> Decode(const std::vector<uint8_t>& png, int& width, int& height) {
    int channels = 0;
    // stb allocates the pixels, so its own free function is the deleter; the return below copies
    // them out first.
    std::unique_ptr<unsigned char, void (*)(void*)> data(
        stbi_load_from_memory(png.data(), int(png.size()), &width, &height, &channels, 4), stbi_image_free);
    if (!data) return {};
    return {data.get(), data.get() + size_t(width) * size_t(height) * 4};
}

struct PngCase {
    const char* what;
    int width, height;
    // Gives the value of one channel at one pixel, with channel 3 as alpha, so most pictures need
    // no stored pixels.
    std::function<uint8_t(int x, int y, int channel)> byte;
};

TEST(FastPng, DecodesToThePixelsWritten) {
    // The fixed seed makes the noise the same in every run, so a failure can be repeated.
    std::mt19937 random(5);
    std::vector<uint8_t> noise(size_t(97) * 61 * 4);
    for (uint8_t& b : noise) b = uint8_t(random());
    // Two sizes follow from deflate's limits: 650 equal pixels are 2600 bytes, far beyond its
    // longest match of 258, and a row of 8200 pixels is 32800 bytes, just over the 32768 byte
    // window.
    const PngCase pictures[] = {
        {"one pixel", 1, 1, [](int, int, int c) { return uint8_t(40 * c + 7); }},
        {"one flat colour", 300, 200, [](int, int, int c) { return uint8_t(c == 3 ? 255 : 90); }},
        {"noise, odd width", 97, 61, [&](int x, int y, int c) { return noise[size_t((y * 97 + x) * 4 + c)]; }},
        {"vertical stripes (repeats from above)", 123, 40, [](int x, int, int c) { return uint8_t((x / 3) * 11 + c); }},
        {"horizontal bands (repeats from the left)", 64, 90, [](int, int y, int c) { return uint8_t((y / 5) * 23 + c); }},
        {"gradient with alpha", 255, 3, [](int x, int y, int c) { return uint8_t(c == 3 ? x : x ^ (y * 77)); }},
        {"blocks with runs longer than a match", 700, 9, [](int x, int, int c) { return uint8_t(x < 650 ? c : 200); }},
        // A row longer than deflate's 32 KB window: only the pixel to the left can be matched.
        {"row wider than the window", 8200, 3, [](int x, int y, int c) { return uint8_t((x % 9 == 0) * 100 + y + c); }},
    };
    for (const PngCase& picture : pictures) {
        std::vector<uint8_t> rgba(size_t(picture.width) * size_t(picture.height) * 4);
        // Rows run from the top without padding: in the picture 97 wide, channel 3 of pixel (2, 1)
        // is byte (97 + 2) * 4 + 3 = 399.
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                for (int c = 0; c < 4; ++c)
                    rgba[size_t((y * picture.width + x) * 4 + c)] = picture.byte(x, y, c);
        int width = 0, height = 0;
        const std::vector<uint8_t> decoded = Decode(EncodeFastPng(picture.width, picture.height, rgba.data()), width, height);
        ASSERT_EQ(width, picture.width) << picture.what << ": " << stbi_failure_reason();
        ASSERT_EQ(height, picture.height) << picture.what;
        // Compared as a plain bool, so a mismatch names the picture without printing pixel values.
        EXPECT_TRUE(decoded == rgba) << picture.what;
    }
}

TEST(FastPng, FlatScreenIsSmallAndUnwritablePathFails) {
    // That is 8294400 equal bytes; the limit of 131072 below asks for a reduction of at least 63
    // to 1.
    std::vector<uint8_t> rgba(size_t(1080) * 1920 * 4, 200);
    EXPECT_LT(EncodeFastPng(1080, 1920, rgba.data()).size(), 128u * 1024) << "8 MB of one colour";
    EXPECT_FALSE(WriteFastPng("/nonexistent-folder/frame.png", 1080, 1920, rgba.data()));
    const std::string path = ::testing::TempDir() + "fast_png.png";
    EXPECT_TRUE(WriteFastPng(path, 1080, 1920, rgba.data()));
}

}  // namespace
}  // namespace rungle
