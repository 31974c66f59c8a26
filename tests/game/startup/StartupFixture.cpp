/*
 * Brings the game up on fake services and drives it as a player would, by frames and taps. The
 * constructor puts the settings store, the platform and the games service in place and registers
 * types and scenes, but loads nothing: a test adjusts the fakes first and then calls start(). The
 * queries look objects up anew on each call, so they stay right across scene changes.
 * loadToTitle() runs the frames from the start tap to the title scene and measures the loading bar
 * on the way.
 */
#include "StartupFixture.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/base/Paths.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/profile/SettingData.h"
#include "game/resources/TemplateProvider.h"
#include "game/services/PlatformServices.h"
#include "game/startup/LoadedScene.h"
#include "game/startup/StartupTypes.h"
#include "game/ui/Dialogue.h"
#include "game/ui/VelaTab.h"

namespace startup_test {

Startup::Startup() : fixtures(std::filesystem::path(__FILE__).parent_path() / "fixtures") {
    eng::paths::setWritableDir(dir.path());
    auto store = std::make_unique<eng::MemoryKeyValueStore>();
    // The raw pointer is taken before the store is moved into SettingData, which owns it from then
    // on. Tests use it to set stored values and read them back.
    settings = store.get();
    game::SettingData::UseStore(std::move(store));
    pump.add(platform);
    pump.add(games);
    game::PlatformBridgeSlot::install(&platform);
    game::GamesServiceSlot::install(&games);
    game::registerGameTypes();
    game::registerGameScenes(engine.scenes());
    // The bare field without the match around it, for the match hooks and scene-load tests.
    engine.scenes().registerScene(1, kShootingFieldScene, eng::sceneFileBuilder("scenes/shooting_field.json"));
    engine.scenes().registerScene(9, "copies", eng::sceneFileBuilder("scenes/copies.json", fixtures));
}

Startup::~Startup() {
    // The world is cleared while both fakes are still installed, so components that reach for a
    // service as they are destroyed still find one.
    engine.world().clearAll();
    game::PlatformBridgeSlot::install(nullptr);
    game::GamesServiceSlot::install(nullptr);
}

void Startup::start(float s) {
    engine.scenes().LoadScene(0);
    seconds(s);
}

void Startup::frames(int n) {
    for (int i = 0; i < n; ++i)
        frame();
}

void Startup::seconds(float s) {
    // Adding a half before the cast rounds to the nearest frame: 0.6 s gives 36.5 and so 36
    // frames. A plain cast could lose a frame when the product falls just below a whole number.
    frames(static_cast<int>(s * 60 + 0.5f));
}

game::LoadedScene& Startup::loader() const {
    auto* l = eng::FindObjectOfType<game::LoadedScene>();
    // Throwing ends the test with a clear message when the loading screen is absent, for example
    // once the title scene has replaced it.
    if (!l) throw std::logic_error("no loading screen");
    return *l;
}

game::Dialogue* Startup::dialogue() const {
    // A dialogue on its way out still exists for a while. Skipping it lets a test see null, or the
    // next dialogue, during the closing.
    for (game::Dialogue* d : eng::FindObjectsOfType<game::Dialogue>())
        if (!d->quitting() && !d->killing()) return d;
    return nullptr;
}

std::string Startup::dialogueTitle() const {
    game::Dialogue* d = dialogue();
    return d && d->titleText ? d->titleText->text : "";
}

bool Startup::startButtonShown() const {
    eng::GameObject* button = eng::GameObject::Find("Start Button");
    // activeInHierarchy makes a button under a hidden parent count as not shown.
    return button && button->activeInHierarchy();
}

namespace {
// The bar is set in the routines of the frame whose end switches the scene: read it after them.
class GaugeWatch : public eng::Component {
public:
    float* widest = nullptr;

protected:
    void onLateUpdate() override { *widest = std::max(*widest, transform().localScale().x); }
};
}  // namespace

float Startup::loadToTitle(int limit) {
    float widest = 0;
    // Without a loading screen or a bar no watch is added, and the result stays 0.
    if (auto* l = eng::FindObjectOfType<game::LoadedScene>())
        if (eng::GameObject* gauge = l->gaugeObj.get()) gauge->AddComponent<GaugeWatch>().widest = &widest;
    // The scene is checked before each frame, so nothing runs if the title is already active.
    // Reaching the limit is not reported here; callers check activeScene().
    for (int i = 0; i < limit && activeScene() != game::kTitleSceneName; ++i)
        frame();
    return widest;
}

eng::GameObject& Startup::placeBelow(const std::string& templateName, const eng::GameObject& over) {
    game::InstanceOptions under;
    under.parent = eng::GameObject::FindWithTag("UIAnchor");
    game::TemplateProvider* templates = game::TemplateProvider::Instance();
    eng::GameObject* made = templates ? templates->InstanceTemplate(templateName, under) : nullptr;
    if (!made) throw std::runtime_error("cannot place " + templateName);
    // Taking the index of `over` puts the copy directly before it among the siblings, and later
    // siblings are drawn on top.
    made->transform().SetSiblingIndex(over.transform().GetSiblingIndex());
    return *made;
}

void Startup::tapMiddle(const eng::Transform& object) {
    auto* rect = object.gameObject().GetComponent<eng::RectTransform>();
    if (!rect) throw std::logic_error(object.gameObject().name() + " has no rect");
    const glm::vec4 r = rect->screenRect();
    // The rectangle holds x, y, width and height, so one at (100, 200) sized 80 by 40 is tapped at
    // (140, 220).
    tap({r.x + r.z / 2, r.y + r.w / 2});
}

std::string Startup::activeScene() const {
    return eng::Engine::current().scenes().activeSceneName();
}

}  // namespace startup_test
