/*
 * Begin works out the surface size and sample count, remakes the framebuffers through Resize when
 * the request has changed, and leaves the drawing target bound. Present then copies the picture to
 * framebuffer 0, by way of resolved_ when there are samples. resolved_ and multisampled_ own their
 * GL objects, while drawn_ is just a copy of one of them, and framebuffer 0 in it stands for the
 * window. The order is Begin, drawing, Present.
 */
#include "engine/rendering/SceneTarget.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

int MaxSamples() {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    return most;
}

}  // namespace

SceneTarget::~SceneTarget() {
    Release(multisampled_);
    Release(resolved_);
}

// Zero samples gives ordinary single-sample storage, so one path builds both surfaces. Framebuffer
// 0 is bound on return, so the caller must bind what it draws into.
bool SceneTarget::Make(Surface& surface, int width, int height, int samples) {
    glGenFramebuffers(1, &surface.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glGenRenderbuffers(1, &surface.color);
    glBindRenderbuffer(GL_RENDERBUFFER, surface.color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, surface.color);
    glGenRenderbuffers(1, &surface.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, surface.depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, surface.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) Release(surface);
    return complete;
}

void SceneTarget::Release(Surface& surface) {
    if (surface.framebuffer != 0) glDeleteFramebuffers(1, &surface.framebuffer);
    if (surface.color != 0) glDeleteRenderbuffers(1, &surface.color);
    if (surface.depth != 0) glDeleteRenderbuffers(1, &surface.depth);
    surface = Surface{};
}

void SceneTarget::Begin(int windowWidth, int windowHeight, float renderScale, int samples) {
    windowWidth = std::max(windowWidth, 1);
    windowHeight = std::max(windowHeight, 1);
    // lround takes halves away from zero: 1366 at scale 0.75 is 1024.5 and becomes 1025. A tiny
    // scale still leaves one pixel.
    const int width = std::max(static_cast<int>(std::lround(windowWidth * renderScale)), 1);
    const int height = std::max(static_cast<int>(std::lround(windowHeight * renderScale)), 1);
    samples = std::clamp(samples, 0, MaxSamples());
    const Request request{windowWidth, windowHeight, width, height, samples};
    // request_ starts with -1 samples, which the clamp cannot produce, so the first call gets
    // through.
    if (request != request_) {
        request_ = request;
        // Resize compares against these to tell whether the window itself will do, so they are set
        // before it runs.
        windowWidth_ = windowWidth;
        windowHeight_ = windowHeight;
        Resize(width, height, samples);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, drawn_.framebuffer);
}

void SceneTarget::Resize(int width, int height, int samples) {
    Release(multisampled_);
    Release(resolved_);
    // The names copied here were just deleted. Framebuffer 0 also makes Direct true on the paths
    // below that end without a surface.
    drawn_ = Surface{};
    width_ = width;
    height_ = height;
    samples_ = samples;
    if (width == windowWidth_ && height == windowHeight_ && samples == 0) return;
    if (Make(resolved_, width, height, 0) && (samples == 0 || Make(multisampled_, width, height, samples))) {
        drawn_ = samples > 0 ? multisampled_ : resolved_;
        return;
    }
    // A driver that refuses the surface still shows the scene, at the window's own size and without samples.
    Log::Warning(fmt::format("the scene cannot be drawn at {}x{} with {} samples; drawing it straight into the window",
                             width, height, samples));
    // A failed Make empties its own surface, but resolved_ may have been built before
    // multisampled_ was refused.
    Release(resolved_);
    width_ = windowWidth_;
    height_ = windowHeight_;
    samples_ = 0;
}

void SceneTarget::Present() {
    if (Direct()) return;
    // GL wants equal rectangles when it resolves samples, so resolving and stretching take two
    // blits.
    if (samples_ > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.framebuffer);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const GLenum filter = width_ == windowWidth_ && height_ == windowHeight_ ? GL_NEAREST : GL_LINEAR;
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth_, windowHeight_, GL_COLOR_BUFFER_BIT, filter);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// A 960 pixel surface for a 1280 pixel window gives 0.75. Begin keeps windowWidth_ at 1 or more,
// so the division holds.
float SceneTarget::viewportScale() const { return static_cast<float>(width_) / static_cast<float>(windowWidth_); }

}  // namespace engine
