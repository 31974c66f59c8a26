// windrise: opens the game's window (or runs without one), loads a scene and runs it frame
// by frame until the window closes or the asked-for number of frames is done. The scene is
// the demo field unless asked for another, a template, the game's start scene (--start) or a
// round in the match scene (--match).

#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "DemoLook.h"
#include "MatchStart.h"
#include "TemplateView.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/SdlInput.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GLRender.h"
#include "engine/render/NullRender.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/ScriptedInput.h"
#include "game/startup/StartupTypes.h"

namespace {

// Mean time per frame, leaving out the first ones, which upload meshes and textures.
class FrameTimes {
public:
    void add(double seconds) {
        if (++count_ > kWarmUp) total_ += seconds, timed_++;
    }
    std::string summary() const {
        if (timed_ == 0) return "too few frames to time";
        char text[64];
        std::snprintf(text, sizeof text, "%.2f ms a frame", 1000 * total_ / static_cast<double>(timed_));
        return text;
    }

private:
    static constexpr long long kWarmUp = 5;
    long long count_ = 0, timed_ = 0;
    double total_ = 0;
};

int run(const app::AppOptions& options) {
    eng::Engine engine;
    std::unique_ptr<eng::Window> window;
    std::unique_ptr<eng::RenderBackend> backend;
    std::string drawnWith = "no renderer (headless)";
    if (options.headless) {
        backend =
            std::make_unique<eng::NullRender>(eng::device::ScreenInfo{options.width, options.height, 96});
    } else {
        eng::WindowOptions w;
        w.width = options.width;
        w.height = options.height;
        w.orientations = "LandscapeLeft LandscapeRight";  // the screens are laid out for landscape
        window = std::make_unique<eng::Window>(w);
        auto gl = std::make_unique<eng::GLRender>(*window);
        drawnWith = gl->glVersion() + " on " + gl->glRenderer();
        backend = std::move(gl);
    }
    eng::RenderSystem renderer(engine, *backend);
    eng::UiSystem ui(engine, renderer);  // the scenes' canvases, drawn over the field
    eng::SdlInput input;
    eng::ScriptedInput scripted;  // --tap: a run that reaches a screen by itself
    if (!options.taps.empty())
        engine.input().setSource(&scripted);
    else if (window)
        engine.input().setSource(&input);

    // The game's own start: the physics of the field and the sound its managers play.
    std::unique_ptr<eng::PhysicsWorld> physics;
    std::unique_ptr<eng::AudioSystem> audio;
    const bool playsGame = options.start || options.match;
    if (playsGame) {
        physics = std::make_unique<eng::PhysicsWorld>(engine);
        audio = std::make_unique<eng::AudioSystem>(engine);
        game::registerGameTypes();
        game::registerGameScenes(engine.scenes());
        engine.scenes().LoadScene(0);
    }

    const bool showTemplate = !options.templateName.empty();
    if (showTemplate && !playsGame) {
        // Any of the game's templates can be shown: targets and animals carry its components
        // and colliders.
        physics = std::make_unique<eng::PhysicsWorld>(engine);
        game::registerGameTypes();
    }
    if (!playsGame) {
        engine.scenes().registerScene(0, showTemplate ? options.templateName : "Demo Field",
                                      showTemplate ? app::templateViewBuilder(options.templateName)
                                                   : eng::sceneFileBuilder(options.scene));
        engine.scenes().LoadScene(0);
    }
    if (eng::Camera* camera = eng::Camera::main(); camera && !showTemplate && !playsGame)
        camera->gameObject().AddComponent<app::DemoLook>();
    // The title banner over the demo field; the game's own scenes bring their own UI.
    if (!showTemplate && !playsGame && options.scene == app::kDemoScene)
        eng::Template::load("templates/ui/demo_hud.json")->Instantiate();

    app::MatchStart match(options.season);
    FrameTimes times;
    long long frames = 0;
    bool failed = false;
    eng::runMainLoop([&](float dt) {
        if (window) input.pump(engine);
        if (engine.quitRequested()) return false;
        for (const app::ScriptedTap& t : options.taps) {
            if (t.frame == frames + 1) scripted.touchBegin(0, {t.x, t.y});
            if (t.frame == frames) scripted.touchEnd(0, {t.x, t.y});
        }
        const auto start = std::chrono::steady_clock::now();
        if (options.match) match.frame(engine);
        engine.tick(dt);
        ++frames;
        const bool last = options.frames > 0 && frames >= options.frames;
        if (last && !options.screenshot.empty()) {
            if (auto written = renderer.captureToPng(options.screenshot); !written) {
                std::fprintf(stderr, "windrise: the screenshot was not written: %s\n",
                             written.error().c_str());
                failed = true;
            }
        }
        if (window) window->swap();
        times.add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        return !last && !engine.quitRequested();
    });
    const std::string lastScene = engine.scenes().activeSceneName();
    // The managers' last steps need the sound and physics that go before the engine.
    engine.world().clearAll();
    // The game's own scenes move on by themselves: say where it ended.
    const std::string shown = playsGame ? "the game, ending in " + lastScene
                              : showTemplate ? options.templateName
                                             : options.scene;
    std::printf("windrise: %lld frames of %s with %s, %s\n", frames, shown.c_str(), drawnWith.c_str(),
                times.summary().c_str());
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    auto options = app::parseOptions(args);
    if (!options) {
        std::fprintf(stderr, "windrise: %s\n%s", options.error().c_str(), app::usage());
        return 2;
    }
    if (options.value().help) {
        std::printf("%s", app::usage());
        return 0;
    }
    try {
        return run(options.value());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "windrise: %s\n", e.what());
        return 1;
    }
}
