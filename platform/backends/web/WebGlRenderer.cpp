/*
 * Draws a DrawList into the page's canvas with a single shader program. The constructor makes the
 * context, the program, the buffers and a white texture in that order, and Clear and Render return
 * at once when ok() is false. Render sends the list's vertices and indices to the GPU once, then
 * makes one draw call per visible command. Prepare supplies the textures and keeps them in
 * uploaded_ between frames, sending an image again when its version changes.
 */
#include "platform/backends/web/WebGlRenderer.h"

#include <GLES2/gl2.h>
#include <emscripten/html5.h>

#include <cstddef>

#include "platform/Log.h"

namespace rungle {
namespace {

// Positions arrive in window pixels (y down); the viewport uniform turns them into clip space.
const char* kVertexShader = R"(
attribute vec2 aPos;
attribute vec2 aUv;
attribute vec4 aColor;
uniform vec2 uViewport;
varying vec2 vUv;
varying vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPos.x / uViewport.x * 2.0 - 1.0, 1.0 - aPos.y / uViewport.y * 2.0, 0.0, 1.0);
}
)";

// The texture colour is multiplied by the vertex colour, so a white texture leaves the vertex
// colour as it is.
const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vUv;
varying vec4 vColor;
void main() { gl_FragColor = vColor * texture2D(uTexture, vUv); }
)";

// Returns 0 on failure, a number GL does not give to a shader, so MakeProgram can test for it.
unsigned Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[512] = {};
        // One byte less than the zero-filled buffer, so the text stays terminated.
        glGetShaderInfoLog(shader, sizeof text - 1, nullptr, text);
        Log::Error(Format("render: a shader does not compile (%s)", text));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

bool SameRect(const RectI& a, const RectI& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Tries WebGL 2, then WebGL 1, and makes the first context it gets current. Returns 0 and leaves
// `version` alone when neither can be made.
int MakeContext(int& version) {
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.alpha = false;
    attrs.depth = false;
    attrs.stencil = false;
    attrs.antialias = false;  // edges are antialiased in the pictures themselves
    attrs.premultipliedAlpha = false;
    // The browser may discard the picture once it is shown, so a new frame must be drawn in full
    // rather than on top of the last.
    attrs.preserveDrawingBuffer = false;
    attrs.powerPreference = EM_WEBGL_POWER_PREFERENCE_LOW_POWER;
    for (int major : {2, 1}) {
        attrs.majorVersion = major;
        EMSCRIPTEN_WEBGL_CONTEXT_HANDLE ctx = emscripten_webgl_create_context("#canvas", &attrs);
        if (ctx > 0) {
            version = major;
            emscripten_webgl_make_context_current(ctx);
            // Render passes 32-bit indices, which WebGL 2 has built in and WebGL 1 offers only
            // through this extension.
            if (major == 1 && !emscripten_webgl_enable_extension(ctx, "OES_element_index_uint"))
                Log::Error("render: WebGL 1 without 32-bit indices; large screens may draw wrong");
            return int(ctx);
        }
    }
    return 0;
}

}  // namespace

WebGlRenderer::WebGlRenderer(const TextureStore& textures) : textures_(textures) {
    context_ = MakeContext(version_);
    if (!context_) {
        Log::Error("render: the browser gives no WebGL context; nothing can be drawn");
        return;
    }
    if (!MakeProgram()) {
        // Destroying the context also frees whatever MakeProgram had created; the zero keeps the
        // destructor from destroying it twice.
        emscripten_webgl_destroy_context(context_);
        context_ = 0;
        return;
    }
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    // One opaque white pixel lets untextured commands use the same shader and draw call as
    // textured ones.
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    const unsigned char pixel[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // GL's default minifying filter expects mipmaps; with this single level the texture would
    // count as incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    Log::Info(Format("render: WebGL %d", version_));
}

WebGlRenderer::~WebGlRenderer() {
    if (context_) emscripten_webgl_destroy_context(context_);
}

bool WebGlRenderer::MakeProgram() {
    GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader), fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (!vs || !fs) return false;
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    // Locations take effect at link time, so they are bound before glLinkProgram. Render relies on
    // these numbers: 0 position, 1 texture coordinates, 2 colour.
    glBindAttribLocation(program_, 0, "aPos");
    glBindAttribLocation(program_, 1, "aUv");
    glBindAttribLocation(program_, 2, "aColor");
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion and live as long as the program needs them.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        Log::Error("render: the shader program does not link");
        return false;
    }
    uViewport_ = glGetUniformLocation(program_, "uViewport");
    uTexture_ = glGetUniformLocation(program_, "uTexture");
    return true;
}

void WebGlRenderer::Clear(Rgba8 color, int widthPx, int heightPx) {
    if (!ok()) return;
    glViewport(0, 0, widthPx, heightPx);
    // glClear obeys the scissor rectangle, so a test left on would clear only part of the canvas.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void WebGlRenderer::Render(const DrawList& list, int widthPx, int heightPx) {
    if (!ok() || list.Vertices().empty()) return;
    glUseProgram(program_);
    glUniform2f(uViewport_, float(widthPx), float(heightPx));
    // Sampler value 0 means texture unit 0, the one made active on the next line.
    glUniform1i(uTexture_, 0);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_BLEND);
    // Straight alpha: colour blends by the source's alpha; the (opaque) target keeps alpha 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.Vertices().size() * sizeof(Vertex)), list.Vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.Indices().size() * sizeof(uint32_t)), list.Indices().data(), GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    // With a vertex buffer bound, the last argument is a byte offset into each Vertex, not an
    // address.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    // GL_TRUE scales the colour bytes to 0..1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));

    // Every WebGL call crosses into the browser: a clip or texture the last command already set
    // is not set again, and a clip covering the whole canvas needs no scissor test at all.
    const RectI whole{0, 0, widthPx, heightPx};
    // These start values must match the GL state: the whole canvas stands for the scissor test
    // being off, and 0 is no real texture, so the first drawn command binds its own.
    RectI lastClip = whole;
    unsigned lastTexture = 0;
    glDisable(GL_SCISSOR_TEST);
    for (const DrawCommand& cmd : list.Commands()) {
        RectI clip = cmd.clipPx.Intersect(whole);
        if (clip.IsEmpty() || cmd.indexCount == 0) continue;
        if (!SameRect(clip, lastClip)) {
            if (SameRect(clip, whole)) {
                glDisable(GL_SCISSOR_TEST);
            } else {
                // The test is switched on only when leaving the whole canvas. For clips whole, A,
                // A, B, whole: nothing, enable and set A, nothing, set B, disable.
                if (SameRect(lastClip, whole)) glEnable(GL_SCISSOR_TEST);
                // On a canvas 960 high, a clip with y = 100 and h = 50 has its bottom at 150, so
                // GL gets 960 - 150 = 810.
                glScissor(clip.x, heightPx - clip.Bottom(), clip.w, clip.h);  // GL counts rows from the bottom
            }
            lastClip = clip;
        }
        unsigned texture = cmd.textureId ? Prepare(cmd.textureId) : white_;
        // Prepare may bind a texture while uploading, but then it returns that same one, so
        // lastTexture still describes what is bound after this check.
        if (texture != lastTexture) {
            glBindTexture(GL_TEXTURE_2D, texture);
            lastTexture = texture;
        }
        // The offset is in bytes into the bound index buffer: indexOffset 6 becomes 24.
        glDrawElements(GL_TRIANGLES, GLsizei(cmd.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(size_t(cmd.indexOffset) * sizeof(uint32_t)));
    }
    glDisable(GL_SCISSOR_TEST);
}

unsigned WebGlRenderer::Prepare(int textureId) {
    const Texture* source = textures_.Find(textureId);
    Uploaded& slot = uploaded_[textureId];
    if (!source) {
        // Setting -1 afterwards limits the message to once per id, and makes the version differ if
        // the id appears later.
        if (slot.version == 0) Log::Error(Format("render: unknown texture %d, drawn white", textureId));
        slot.version = -1;
        return white_;
    }
    if (slot.version == source->Version() && slot.texture) return slot.texture;
    // The GL texture and its settings are made once per id; later versions only replace the image.
    if (!slot.texture) {
        glGenTextures(1, &slot.texture);
        glBindTexture(GL_TEXTURE_2D, slot.texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // WebGL 1 samples images whose sides are not powers of two only when they are clamped and
        // use no mipmaps.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, slot.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Specifies the whole image anew, so a new version may also have another size.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, source->Width(), source->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 source->Image().pixels.data());
    slot.version = source->Version();
    return slot.texture;
}

}  // namespace rungle
