/*
 * Turns pointer events into a pressed flag, a tint on one graphic and, on a click, a call by name
 * followed by the listeners. The handlers and setInteractable change the flags first and then call
 * showState, which works out the tint from both of them.
 */
#include "engine/ui/Button.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace eng {

Graphic* Button::graphic() const {
    // Looked up on each call, so an unset or dead reference falls back to the object's own
    // graphic, which may also be null.
    if (Graphic* g = targetGraphic.get()) return g;
    return gameObject().GetComponent<Graphic>();
}

void Button::showState() {
    Graphic* g = graphic();
    if (!g) return;
    // Not interactable wins over pressed.
    g->tint = !interactable_ ? disabledColor : pressed_ ? pressedColor : normalColor;
}

void Button::setInteractable(bool on) {
    interactable_ = on;
    // Without this, a button switched off while held would show pressedColor when switched on
    // again.
    if (!on) pressed_ = false;
    showState();
}

void Button::onEnable() {
    showState();
}

void Button::onDisable() {
    pressed_ = false;
    // White, not normalColor, stays on the graphic while the button is off; onEnable puts the
    // state's colour back.
    if (Graphic* g = graphic()) g->tint = glm::vec4(1);
}

void Button::onPointerDown(const PointerEventData&) {
    if (!interactable_) return;
    pressed_ = true;
    showState();
}

void Button::onPointerUp(const PointerEventData&) {
    pressed_ = false;
    showState();
}

void Button::onPointerClick(const PointerEventData&) {
    if (interactable_) Press();
}

void Button::Press() {
    if (!onClickMethod.empty()) {
        if (GameObject* target = onClickTarget.get()) {
            // An empty argument sends no value at all, so a receiver cannot be passed an empty
            // string this way.
            const std::optional<Value> arg =
                onClickArgument.empty() ? std::nullopt : std::optional<Value>(Value(onClickArgument));
            target->SendMessage(onClickMethod, arg, SendMessageOptions::RequireReceiver);
        } else {
            log::error(gameObject().name() + ": the button's click target is gone; " + onClickMethod +
                       " not called");
        }
    }
    // A copy: a listener may add or remove listeners.
    const auto listeners = listeners_;
    // A listener added during this click first runs on the next one, and one removed still runs
    // now.
    for (const auto& l : listeners)
        l();
}

void describe(TypeBuilder<Button>& t) {
    t.name("Button").base<Component>();
    t.field("targetGraphic", &Button::targetGraphic);
    t.field("normalColor", &Button::normalColor);
    t.field("pressedColor", &Button::pressedColor);
    t.field("disabledColor", &Button::disabledColor);
    t.property("interactable", &Button::interactable, &Button::setInteractable);
    t.field("onClickTarget", &Button::onClickTarget);
    t.field("onClickMethod", &Button::onClickMethod);
    t.field("onClickArgument", &Button::onClickArgument);
    t.method("Press", &Button::Press);
}

}  // namespace eng
