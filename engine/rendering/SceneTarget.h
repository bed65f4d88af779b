#pragma once

#include <epoxy/gl.h>

namespace engine {

// The surface the scene draws into at the quality's render scale and anti-aliasing samples. Present resolves
// the samples and stretches the picture over the window, so the interface drawn after it stays at full size.
// At scale 1 without samples the scene draws straight into the window. Needs a current OpenGL 3.3 context.
class SceneTarget {
public:
    SceneTarget() = default;
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    // Binds the surface for a window of that size; samples beyond what the driver offers are lowered to it.
    void Begin(int windowWidth, int windowHeight, float renderScale, int samples);
    // Puts the picture on the window's framebuffer and binds that again.
    void Present();

    // The surface in pixels and the samples it has; the window's size and 0 when drawing straight into it.
    int width() const { return width_; }
    int height() const { return height_; }
    int samples() const { return samples_; }
    // The surface's width against the window's: what viewports in window pixels are multiplied by.
    float viewportScale() const;

private:
    // What the last Begin asked for, so a surface the driver refused is not asked for again each frame.
    struct Request {
        int windowWidth = 0;
        int windowHeight = 0;
        int width = 0;
        int height = 0;
        int samples = -1;
        bool operator==(const Request&) const = default;
    };
    struct Surface {
        GLuint framebuffer = 0;
        GLuint color = 0;
        GLuint depth = 0;
    };
    // False, with nothing kept, when the driver refuses it.
    static bool Make(Surface& surface, int width, int height, int samples);
    static void Release(Surface& surface);
    void Resize(int width, int height, int samples);
    bool Direct() const { return drawn_.framebuffer == 0; }

    Request request_;
    Surface multisampled_;
    Surface resolved_;
    // The surface the scene draws into: the multisampled one, the resolved one, or none (the window).
    Surface drawn_;
    int windowWidth_ = 1;
    int windowHeight_ = 1;
    int width_ = 1;
    int height_ = 1;
    int samples_ = 0;
};

}  // namespace engine
