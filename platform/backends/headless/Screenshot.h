#pragma once
// Screenshot: draws the live scenes with the software renderer and writes the picture as a PNG —
// the headless driver's "screenshot FILE". The same draw list the desktop window shows, so the
// pixels match it up to rounding. Knows nothing of the driver's script.
#include <string>

#include "platform/backends/headless/SoftwareRenderer.h"

namespace rungle {

class Screenshot {
public:
    /// The size from the scene value "screenshotSize" ("540x960"), else the screen's size
    /// (1080×1920 unless the driver's "screen" set another).
    static void SizeFromSceneValue(int& widthPx, int& heightPx);
    /// The writer from the scene value "screenshotPng": "fast" for FastPng (the tests' setting:
    /// larger files, the same pixels), else the general writer's smaller files.
    static SoftwareRenderer::PngWriter WriterFromSceneValue();
    /// Renders the frame into `frame` at that size.
    static void Render(Bitmap& frame, int widthPx, int heightPx);
    /// Renders the frame at the size a screenshot has.
    static bool Render(Bitmap& frame);
    /// Renders and writes the file. False and a log line when it cannot be written.
    static bool Save(const std::string& path, int widthPx, int heightPx,
                     SoftwareRenderer::PngWriter writer = SoftwareRenderer::PngWriter::Small);
    static bool Save(const std::string& path);
};

}  // namespace rungle
