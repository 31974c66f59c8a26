#pragma once
// The widget tests' world: the UI objects' start scene (settings, sounds, animation) with the
// null renderer, the UI system and scripted touches, a canvas at the reference size (one canvas
// unit a pixel), a named-object registry, and a panel that notes how it is opened and closed.

#include <optional>
#include <string>
#include <vector>

#include "UiObjectFixture.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/NullRender.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ScriptedInput.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiSystem.h"
#include "game/resources/SceneObjectProvider.h"
#include "game/ui/VelaObject.h"
#include "game/ui/WidgetTypes.h"

namespace ui_test {

inline Lines& panelCalls() {
    static Lines lines;
    return lines;
}

// Notes "<name>.Startup[ arg]", "<name>.Quit", messages as "<name>.<text>".
class NotePanel : public game::VelaObject {
public:
    using VelaObject::Startup;
    void Startup() override {
        panelCalls().push_back(gameObject().name() + ".Startup");
        VelaObject::Startup();
    }
    void Startup(const eng::Value& arg) override {
        panelCalls().push_back(gameObject().name() + ".Startup " + arg.toString());
        VelaObject::Startup();
    }
    void Quit() override {
        panelCalls().push_back(gameObject().name() + ".Quit");
        VelaObject::Quit();
    }
    void Heard(std::string what) { panelCalls().push_back(gameObject().name() + "." + what); }
    void Poke() { panelCalls().push_back(gameObject().name() + ".Poke"); }

    // The panel made last (copies of templates included).
    static inline eng::Ref<NotePanel> lastMade;

protected:
    void onCreate() override { lastMade = this; }
};

inline void describe(eng::TypeBuilder<NotePanel>& t) {
    t.name("WidgetTestPanel").base<game::VelaObject>();
    t.method("Heard", &NotePanel::Heard);
    t.method("Poke", &NotePanel::Poke);
}

class Widgets : public UiObjects {
protected:
    Widgets() {
        game::registerWidgetTypes();
        eng::registerTypes<NotePanel>();
        panelCalls().clear();
        engine.input().setSource(&input);
        canvas = &eng::GameObject::Create("Canvas").AddComponent<eng::Canvas>();
    }
    ~Widgets() override { engine.input().setSource(nullptr); }

    // A 100 x 60 button image at `at` from the screen centre, with the action A on it.
    template <typename A>
    A& button(const std::string& name, glm::vec2 at = {0, 0}) {
        auto& o = eng::GameObject::Create(name, canvas->transform());
        auto& r = o.AddComponent<eng::RectTransform>();
        r.sizeDelta = {100, 60};
        r.anchoredPosition = at;
        o.AddComponent<eng::UIImage>();
        o.AddComponent<eng::Button>();
        return o.AddComponent<A>();
    }
    // A finger down and up at `at` from the screen centre, a frame each.
    void tap(glm::vec2 at = {0, 0}) {
        const glm::vec2 screen = glm::vec2(640, 360) + at;
        input.touchBegin(0, screen);
        frames(1);
        input.touchEnd(0, screen);
        frames(1);
    }
    NotePanel& panel(const std::string& name, bool active = true) {
        auto& o = eng::GameObject::Create(name);
        auto& p = o.AddComponent<NotePanel>();
        o.SetActive(active);
        return p;
    }
    // The scene's registry of these objects.
    game::SceneObjectProvider& registry(const std::vector<eng::GameObject*>& objects) {
        auto& holder = eng::GameObject::Create("registry");
        holder.SetActive(false);
        auto& r = holder.AddComponent<game::SceneObjectProvider>();
        for (eng::GameObject* o : objects)
            r.preparedObjects.emplace_back(o);
        holder.SetActive(true);
        return r;
    }
    Lines takeCalls() { return std::exchange(panelCalls(), {}); }

    eng::ScriptedInput input;
    eng::NullRender backend{{1280, 720, 96}};
    eng::RenderSystem renderer{engine, backend};
    eng::UiSystem ui{engine, renderer};
    eng::Canvas* canvas = nullptr;
};

}  // namespace ui_test
