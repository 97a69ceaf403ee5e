/*
 * Turns the current UI draw list into pixels, either copied into a caller's bitmap or written to a
 * PNG. Scene values choose the size and the PNG writer for the overloads that take neither. Each
 * call builds its own renderer, so no surface carries over between shots.
 */
#include "platform/backends/headless/Screenshot.h"

#include <cstdio>

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/backends/headless/SoftwareRenderer.h"
#include "platform/ui/UiRenderer.h"
#include "platform/ui/UiResources.h"

namespace rungle {

void Screenshot::SizeFromSceneValue(int& widthPx, int& heightPx) {
    // The screen the layout was made for, so a shot of a 9:20 screen shows it whole.
    Vec2 screen = Application::screenSize();
    // A side below 1 or above 8192 rejects both: 0x960 gives 1080x1920, not 1080x960.
    bool fits = screen.x >= 1 && screen.y >= 1 && screen.x <= 8192 && screen.y <= 8192;
    widthPx = fits ? int(screen.x) : 1080;
    heightPx = fits ? int(screen.y) : 1920;
    std::string value = Application::SceneValue("screenshotSize");
    if (value.empty()) return;
    int w = 0, h = 0;
    // The outputs already hold the fallback, so a rejected value leaves them alone: "540x960"
    // replaces both, while "9000x100" parses but is over the limit, gets logged and keeps the
    // screen's size.
    if (std::sscanf(value.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0 && w <= 8192 && h <= 8192) {
        widthPx = w;
        heightPx = h;
    } else {
        Log::Error(Format("screenshot: screenshotSize '%s' is not WIDTHxHEIGHT; using the screen's %dx%d", value.c_str(),
                               widthPx, heightPx));
    }
}

SoftwareRenderer::PngWriter Screenshot::WriterFromSceneValue() {
    const std::string value = Application::SceneValue("screenshotPng");
    if (value == "fast") return SoftwareRenderer::PngWriter::Fast;
    if (!value.empty() && value != "small")
        Log::Error(Format("screenshot: screenshotPng '%s' is neither fast nor small; writing small files", value.c_str()));
    return SoftwareRenderer::PngWriter::Small;
}

namespace {

void Draw(SoftwareRenderer& renderer, int widthPx, int heightPx) {
    // Rendering blends over what the surface holds, so the clear comes first. The list is built
    // for the same pixel size as the surface.
    renderer.Clear(UiRenderer::CLEAR_COLOR);
    DrawList list;
    UiRenderer::Build(list, widthPx, heightPx);
    renderer.Render(list);
}

}  // namespace

void Screenshot::Render(Bitmap& frame, int widthPx, int heightPx) {
    SoftwareRenderer renderer(UiResources::Get().textures(), widthPx, heightPx);
    Draw(renderer, widthPx, heightPx);
    // Surface() refers into the local renderer, so the pixels are copied out before it is
    // destroyed.
    frame = renderer.Surface();
}

bool Screenshot::Render(Bitmap& frame) {
    int w, h;
    SizeFromSceneValue(w, h);
    Render(frame, w, h);
    return true;
}

bool Screenshot::Save(const std::string& path, int widthPx, int heightPx, SoftwareRenderer::PngWriter writer) {
    SoftwareRenderer renderer(UiResources::Get().textures(), widthPx, heightPx);
    Draw(renderer, widthPx, heightPx);
    if (!renderer.SavePng(path, writer)) return false;
    Log::Info(Format("screenshot: %dx%d written to %s", widthPx, heightPx, path.c_str()));
    return true;
}

bool Screenshot::Save(const std::string& path) {
    int w, h;
    SizeFromSceneValue(w, h);
    return Save(path, w, h, WriterFromSceneValue());
}

}  // namespace rungle
