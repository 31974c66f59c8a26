/*
 * Opens a window with a GL context and answers questions about its size and density. The
 * constructor starts SDL video, then tries each kind of context with a fresh window until one
 * works. The SDL handles belong to Impl, whose destructor undoes the steps in reverse, so a throw
 * part way releases what was made. impl_ is filled last, so the methods can count on a window and
 * a context.
 */
#include "engine/platform/Window.h"
#include "engine/platform/Device.h"

#include <SDL.h>

#include <string>

namespace eng {

namespace {
PlatformError sdlError(const std::string& what) {
    return PlatformError(what + ": " + SDL_GetError());
}

// Must run before SDL_CreateWindow, since the window's pixel format is chosen from these
// attributes. The reset drops what the previous try asked for.
void requestContext(bool gles) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}
}  // namespace

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool gles = false;

    ~Impl() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        // Balances the constructor's SDL_InitSubSystem, and comes last because the window needs
        // video running.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

Window::Window(const WindowOptions& options) {
    if (options.width < 1 || options.height < 1)
        throw std::invalid_argument("window size must be at least 1 x 1, got " +
                                    std::to_string(options.width) + " x " + std::to_string(options.height));
    if (!options.orientations.empty()) SDL_SetHint(SDL_HINT_ORIENTATIONS, options.orientations.c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw sdlError("cannot start SDL video");
    device::applyScreenSleep();
    // Made only once video has started; otherwise a failed start would be followed by a quit with
    // no matching init.
    auto impl = std::make_unique<Impl>();

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    // GLES 3.0 first, the subset the web build will have too; desktop GL 3.3 core otherwise.
    for (bool gles : {true, false}) {
        requestContext(gles);
        impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
        // Failing to open a window ends the attempt at once; only a failed context leads to the
        // next kind.
        if (!impl->window) throw sdlError("cannot open a window");
        impl->context = SDL_GL_CreateContext(impl->window);
        if (impl->context) {
            impl->gles = gles;
            break;
        }
        SDL_DestroyWindow(impl->window);
        // Cleared so that Impl's destructor does not destroy the same window again if the next try
        // throws.
        impl->window = nullptr;
    }
    if (!impl->context) throw sdlError("cannot make an OpenGL ES 3.0 or OpenGL 3.3 context");
    SDL_GL_MakeCurrent(impl->window, impl->context);
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    impl_ = std::move(impl);
}

// Defined here because unique_ptr needs the complete Impl to delete it.
Window::~Window() = default;

glm::ivec2 Window::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(impl_->window, &w, &h);
    return {w, h};
}

glm::ivec2 Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(impl_->window, &w, &h);
    // Kept at 1 or more, the least that device::checkScreen accepts.
    return {w < 1 ? 1 : w, h < 1 ? 1 : h};
}

float Window::dpi() const {
    float diagonal = 0;
    const int display = SDL_GetWindowDisplayIndex(impl_->window);
    // A negative display index stops the test before it is used, and !(diagonal > 0) also turns
    // away NaN.
    if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0 || !(diagonal > 0))
        return 96;
    return diagonal;
}

bool Window::isGles() const {
    return impl_->gles;
}

std::uint32_t Window::id() const {
    return SDL_GetWindowID(impl_->window);
}

void Window::swap() {
    SDL_GL_SwapWindow(impl_->window);
}

}  // namespace eng
