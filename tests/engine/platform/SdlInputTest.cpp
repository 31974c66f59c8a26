// SDL's events as the game sees them, with SDL's dummy video driver (no display needed):
// events are pushed into SDL's queue as the desktop would deliver them.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/platform/SdlInput.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace {

class Notices : public eng::Component {
public:
    std::vector<std::string> heard;

protected:
    void onAppPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    void onAppFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
    void onAppQuit() override { heard.push_back("quit"); }
};

class SdlEvents : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("input", 0, 0, 400, 300, 0);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        engine.input().setSource(&input);
    }
    void TearDown() override {
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = SDL_GetWindowID(window);
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.windowID = SDL_GetWindowID(window);
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        push(e);
    }
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.windowID = SDL_GetWindowID(window);
        e.tfinger.x = x;
        e.tfinger.y = y;
        push(e);
    }
    void windowEvent(SDL_WindowEventID what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(what);
        e.window.windowID = SDL_GetWindowID(window);
        push(e);
    }
    void frame() {
        input.pump(engine);
        engine.tick(1.0f / 60);
    }

    eng::Engine engine;
    eng::SdlInput input;
    SDL_Window* window = nullptr;
};

// The left button is the first finger: down, dragged and up, in pixels from the bottom left.
TEST_F(SdlEvents, TheMouseIsTheFirstFingerInPixelsFromTheBottomLeft) {
    mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    frame();
    ASSERT_EQ(engine.input().touchCount(), 1);
    EXPECT_EQ(engine.input().GetTouch(0).fingerId, 0);
    EXPECT_EQ(engine.input().GetTouch(0).phase, eng::TouchPhase::Began);
    EXPECT_EQ(engine.input().GetTouch(0).position, glm::vec2(10, 279));

    mouse(SDL_MOUSEMOTION, 50, 120);
    frame();
    ASSERT_EQ(engine.input().touchCount(), 1);
    EXPECT_EQ(engine.input().GetTouch(0).phase, eng::TouchPhase::Moved);
    EXPECT_EQ(engine.input().GetTouch(0).deltaPosition, glm::vec2(40, -100));

    mouse(SDL_MOUSEBUTTONUP, 50, 120);
    frame();
    ASSERT_EQ(engine.input().touchCount(), 1);
    EXPECT_EQ(engine.input().GetTouch(0).phase, eng::TouchPhase::Ended);
    mouse(SDL_MOUSEMOTION, 70, 120);  // moving with no button down is no touch
    frame();
    EXPECT_EQ(engine.input().touchCount(), 0);
}

// Touches are fingers of their own, numbered from the lowest free id; the mouse events SDL
// makes up from a touch are not counted again.
TEST_F(SdlEvents, TouchesAreFingersAndTheirMadeUpMouseEventsAreDropped) {
    finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f);
    mouse(SDL_MOUSEBUTTONDOWN, 100, 150, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, 78, 0.75f, 0.0f);
    frame();
    ASSERT_EQ(engine.input().touchCount(), 2);
    EXPECT_EQ(engine.input().GetTouch(0).fingerId, 0);
    EXPECT_EQ(engine.input().GetTouch(0).position, glm::vec2(100, 150));
    EXPECT_EQ(engine.input().GetTouch(1).fingerId, 1);
    EXPECT_EQ(engine.input().GetTouch(1).position, glm::vec2(300, 300));
    finger(SDL_FINGERUP, 77, 0.25f, 0.5f);
    frame();
    finger(SDL_FINGERDOWN, 79, 0.5f, 0.5f);
    frame();
    bool found = false;
    for (const eng::Touch& t : engine.input().touches())
        if (t.phase == eng::TouchPhase::Began) found = t.fingerId == 0;
    EXPECT_TRUE(found) << "the new touch takes the freed id 0";
}

// Escape is the back key (once per press, not per key repeat); focus, minimising and closing
// reach the components as app notices, and losing focus cancels a drag.
TEST_F(SdlEvents, KeysAndWindowEventsBecomeTheBackKeyAndAppNotices) {
    auto& notices = eng::GameObject::Create("Listener").AddComponent<Notices>();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    push(key);
    frame();
    EXPECT_TRUE(engine.input().backKeyPressed());
    key.key.repeat = 1;
    push(key);
    frame();
    EXPECT_FALSE(engine.input().backKeyPressed());

    mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    frame();
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    frame();
    ASSERT_EQ(engine.input().touchCount(), 1);
    EXPECT_EQ(engine.input().GetTouch(0).phase, eng::TouchPhase::Canceled);
    EXPECT_EQ(notices.heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    input.pump(engine);
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_EQ(notices.heard.back(), "quit");
}

}  // namespace
