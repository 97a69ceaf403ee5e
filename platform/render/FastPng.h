#pragma once
// FastPng: a PNG writer that trades file size for speed, for the many screenshots the tests take.
// The pixels are stored unfiltered and compressed with the fixed Huffman code, matching each run
// against the pixel to its left and the pixel above only: flat areas, which most of a screen is,
// shrink to a few bits a row, while text and gradients stay close to their raw size. About ten
// times faster than the general writer on a 1080x1920 screen, with a file two to three times
// larger. Any PNG reader decodes it to the same pixels.
#include <cstdint>
#include <string>
#include <vector>

namespace rungle {

/// The PNG file of an RGBA image (width * height * 4 bytes, rows top to bottom).
std::vector<uint8_t> EncodeFastPng(int width, int height, const uint8_t* rgba);

/// Writes it to `path`; false when the file cannot be written in full.
bool WriteFastPng(const std::string& path, int width, int height, const uint8_t* rgba);

}  // namespace rungle
