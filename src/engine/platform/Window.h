#pragma once
// The desktop window (SDL2) with its GL context: OpenGL ES 3.0 where the driver offers it,
// else desktop OpenGL 3.3 core; the renderer's shaders suit both. The context is current on
// this thread from construction on. One window at a time.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include <glm/vec2.hpp>

namespace eng {

// The platform could not give what was asked (no display, no GL context).
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title = "Windrise Archery";
    int width = 1280;
    int height = 720;
    bool resizable = true;
    bool hidden = false;  // for tests and captures: drawn, never shown
    bool vsync = true;
    // The screen turns a phone may take, as SDL names them ("LandscapeLeft LandscapeRight");
    // empty leaves the system's choice. Desktop windows ignore it.
    std::string orientations;
};

class Window {
public:
    // Throws PlatformError with SDL's reason when there is no display or no GL context can be
    // made, std::invalid_argument for sizes below 1.
    explicit Window(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // In the desktop's points, and in pixels (larger on a high-density screen).
    glm::ivec2 size() const;
    glm::ivec2 drawableSize() const;
    // Dots per inch of the display the window is on; 96 when the system does not say.
    float dpi() const;
    // Whether the context is OpenGL ES (else desktop OpenGL core).
    bool isGles() const;
    // SDL's number for the window, which its events carry.
    std::uint32_t id() const;

    // Shows the frame drawn since the last call.
    void swap();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
