#pragma once
// The command line of the windrise program.

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Result.h"

namespace app {

// The scene shown until the game's own scenes exist.
inline constexpr const char* kDemoScene = "scenes/demo_field.json";

// A scripted touch: down at a frame, up at the next, at pixels from the bottom left.
struct ScriptedTap {
    float x = 0;
    float y = 0;
    long long frame = 0;
};

struct AppOptions {
    bool headless = false;   // --headless: no window, the null renderer
    long long frames = 0;    // --frames N: stop after N frames (0: when the window closes)
    std::string screenshot;  // --screenshot FILE: the last frame as a PNG
    std::string scene = kDemoScene;  // --scene PATH, in the data folder
    std::string templateName;        // --template NAME: one template of the assets
    bool start = false;              // --start: the game's start scene instead of a scene file
    bool match = false;              // --match: the start scene's managers, then a single round
    int season = 0;                  // --season N: the single season --match plays (0 the first)
    int width = 1280;                // --size WxH
    int height = 720;
    std::vector<ScriptedTap> taps;   // --tap X,Y@F: the touches instead of the window's input
    bool help = false;
};

// A failed result names the argument that is wrong.
eng::Result<AppOptions> parseOptions(const std::vector<std::string>& args);
const char* usage();

}  // namespace app
