#pragma once
// The app's frame loop as one callback per frame, so a browser build can hand the same
// function to the page's frame timer instead of looping here.
//
//   eng::runMainLoop([&](float realDt) { pump(); engine.tick(realDt); window.swap(); return !done; });

#include <functional>

namespace eng {

struct MainLoopOptions {
    // Frames per second to wait for between frames; 0 runs them back to back (a vsynced
    // window waits in its swap anyway).
    int targetFrameRate = 0;
};

// Calls frame(real seconds since the previous frame; 0 for the first) until it returns false.
void runMainLoop(const std::function<bool(float realDt)>& frame, const MainLoopOptions& options = {});

}  // namespace eng
