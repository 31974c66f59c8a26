#pragma once
// A button: a click on its object (or a child's graphic) calls the operation onClickMethod by
// name on onClickTarget (SendMessage, so every enabled component there with that registered
// operation hears it; a missing receiver is logged), then the listeners added in code. While
// pressed its target graphic (the graphic on its own object unless set) is tinted with
// pressedColor; while not interactable with disabledColor, and it takes no clicks.

#include <functional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class GameObject;
class Graphic;

class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler {
public:
    Ref<Graphic> targetGraphic;
    glm::vec4 normalColor{1, 1, 1, 1};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    Ref<GameObject> onClickTarget;
    std::string onClickMethod;
    std::string onClickArgument;  // passed as a string when not empty

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    bool pressed() const { return pressed_; }

    void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void removeAllListeners() { listeners_.clear(); }
    // What a click does, callable without a pointer (tests, keyboard focus later).
    void Press();

    void onPointerDown(const PointerEventData& e) override;
    void onPointerUp(const PointerEventData& e) override;
    void onPointerClick(const PointerEventData& e) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Graphic* graphic() const;
    void showState();

    std::vector<std::function<void()>> listeners_;
    bool interactable_ = true;
    bool pressed_ = false;
};

void describe(TypeBuilder<Button>& t);

}  // namespace eng
