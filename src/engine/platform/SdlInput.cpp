/*
 * Translates SDL events into touch and back-key events, and into notices for the engine. press()
 * gives each source a small id kept in down_; moves and releases look it up and are dropped when
 * the source is not down, so a touch's events start with a TouchDown. Input waits in queued_ until
 * poll() takes it, whereas focus, pause and quit are raised on the engine straight from handle(),
 * ahead of any input still queued.
 */
#include "engine/platform/SdlInput.h"

#include <SDL.h>

#include <algorithm>

#include "engine/platform/Device.h"
#include "engine/scene/Engine.h"

namespace eng {

namespace {
// The pixel size of a window and how many pixels one of its points holds; the screen facts
// when the event names no window.
struct Surface {
    glm::vec2 pixels;
    glm::vec2 perPoint{1, 1};
};

// A window 1280 points wide with 2560 pixels gives perPoint.x = 2. Mouse positions need that
// ratio, touches only the pixel size.
Surface surfaceOf(std::uint32_t windowId) {
    if (SDL_Window* w = SDL_GetWindowFromID(windowId)) {
        int pw = 0, ph = 0, w0 = 0, h0 = 0;
        SDL_GetWindowSizeInPixels(w, &pw, &ph);
        SDL_GetWindowSize(w, &w0, &h0);
        // A zero size would divide by zero or flatten every position, so it falls through to the
        // screen facts, with one pixel per point.
        if (pw > 0 && ph > 0 && w0 > 0 && h0 > 0)
            return {{pw, ph},
                    {static_cast<float>(pw) / static_cast<float>(w0),
                     static_cast<float>(ph) / static_cast<float>(h0)}};
    }
    const auto screen = device::screen();
    Surface s;
    s.pixels = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
    return s;
}

// SDL counts points from the top left; the game counts pixels from the bottom left.
glm::vec2 fromMouse(std::uint32_t windowId, int x, int y) {
    const Surface s = surfaceOf(windowId);
    // The -1 makes the rows mirror exactly: at 720 pixels and one pixel per point, y = 0 gives 719
    // and y = 719 gives 0.
    return {static_cast<float>(x) * s.perPoint.x, s.pixels.y - 1 - static_cast<float>(y) * s.perPoint.y};
}

glm::vec2 fromTouch(std::uint32_t windowId, float x, float y) {
    const Surface s = surfaceOf(windowId);
    // Touches come as fractions of the window, not points, so they scale by the whole size: y =
    // 0.25 of 720 pixels gives 540.
    return {x * s.pixels.x, (1 - y) * s.pixels.y};
}
}  // namespace

void SdlInput::pump(Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handle(event, engine);
}

int SdlInput::fingerFor(std::int64_t source) const {
    for (const Finger& f : down_)
        if (f.source == source) return f.id;
    // Ids start at 0, so a negative result can only mean that the source is not down.
    return -1;
}

void SdlInput::press(std::int64_t source, glm::vec2 position) {
    if (fingerFor(source) >= 0) return;  // a second press of a finger that is down
    int id = 0;
    // Finds the lowest id not in use: with 0 and 2 down, the next finger gets 1. Ids are therefore
    // reused after a release and do not identify a finger for longer than one touch.
    while (std::any_of(down_.begin(), down_.end(), [&](const Finger& f) { return f.id == id; }))
        ++id;
    down_.push_back({source, id});
    queued_.push_back({InputEvent::Kind::TouchDown, id, position});
}

void SdlInput::release(std::int64_t source, glm::vec2 position, bool cancelled) {
    // The id must be read before the finger is erased, as the lookup would fail afterwards.
    const int id = fingerFor(source);
    if (id < 0) return;
    std::erase_if(down_, [&](const Finger& f) { return f.source == source; });
    queued_.push_back({cancelled ? InputEvent::Kind::TouchCancel : InputEvent::Kind::TouchUp, id, position});
}

void SdlInput::cancelAll() {
    // A cancel carries (0, 0) instead of a real position. Since down_ is emptied, the real release
    // that may follow finds no finger and is dropped, so no touch ends twice.
    for (const Finger& f : down_)
        queued_.push_back({InputEvent::Kind::TouchCancel, f.id, {0, 0}});
    down_.clear();
}

void SdlInput::handle(const SDL_Event& e, Engine& engine) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                press(kMouse, fromMouse(e.button.windowID, e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                release(kMouse, fromMouse(e.button.windowID, e.button.x, e.button.y), false);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                const int id = fingerFor(kMouse);
                // Without the button held the mouse has no id, so plain hovering queues nothing.
                if (id >= 0)
                    queued_.push_back({InputEvent::Kind::TouchMove, id,
                                       fromMouse(e.motion.windowID, e.motion.x, e.motion.y)});
            }
            break;
        case SDL_FINGERDOWN:
            press(e.tfinger.fingerId, fromTouch(e.tfinger.windowID, e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            release(e.tfinger.fingerId, fromTouch(e.tfinger.windowID, e.tfinger.x, e.tfinger.y), false);
            break;
        case SDL_FINGERMOTION: {
            const int id = fingerFor(e.tfinger.fingerId);
            if (id >= 0)
                queued_.push_back({InputEvent::Kind::TouchMove, id,
                                   fromTouch(e.tfinger.windowID, e.tfinger.x, e.tfinger.y)});
            break;
        }
        case SDL_KEYDOWN:
            // Skipping key repeats makes a held key count as one press.
            if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                queued_.push_back({InputEvent::Kind::BackKey, 0, {0, 0}});
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // The cancels are queued before the engine is told, so they are already
                    // waiting if it polls in response.
                    cancelAll();
                    engine.raiseAppFocus(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    engine.raiseAppFocus(true);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    // paused_ is shared with the background events below, so minimising and going
                    // to the background raise one pause between them, and one resume. The
                    // assignment sets the flag before the engine is called and passes the new
                    // value.
                    if (!paused_) engine.raiseAppPause(paused_ = true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    if (paused_) engine.raiseAppPause(paused_ = false);
                    break;
                default:
                    break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            cancelAll();
            if (!paused_) engine.raiseAppPause(paused_ = true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            if (paused_) engine.raiseAppPause(paused_ = false);
            break;
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            engine.raiseQuitRequest();
            break;
        default:
            break;
    }
}

void SdlInput::poll(std::vector<InputEvent>& events) {
    // Appends in order of arrival and keeps what the caller already has in the list; clearing the
    // queue then delivers each event once.
    events.insert(events.end(), queued_.begin(), queued_.end());
    queued_.clear();
}

}  // namespace eng
