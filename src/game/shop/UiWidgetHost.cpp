/*
 * Carries out drawing requests made through WidgetHost by finding the matching widget on the
 * object handed in. An object without that widget is logged as an error and left unchanged, so a
 * wrongly set up scene shows up in the log while the game goes on. Enabling installs this host and
 * disabling takes it out again.
 */
#include "game/shop/UiWidgetHost.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/shop/VelaCostControl.h"
#include "game/ui/Dialogue.h"

namespace game {

namespace {
void missing(const eng::GameObject& obj, const char* what) {
    eng::log::error(obj.name() + ": no " + what + " to show it on");
}
}  // namespace

void UiWidgetHost::SetText(eng::GameObject& label, const std::string& text) {
    if (auto* t = label.GetComponent<eng::Text>()) {
        t->text = text;
    } else {
        missing(label, "Text");
    }
}

void UiWidgetHost::SetButton(eng::GameObject& button, bool interactable, const std::string& sprite) {
    auto* b = button.GetComponent<eng::Button>();
    auto* image = button.GetComponent<eng::UIImage>();
    // One of the two is enough: a button without a picture still changes state, and a bare image
    // still changes its sprite.
    if (!b && !image) return missing(button, "Button or UIImage");
    if (b) b->setInteractable(interactable);
    if (image && !sprite.empty()) {
        image->texture = dialogue::textureOf(sprite);
        // Must follow the texture, whose size it takes.
        image->SetNativeSize();
    }
}

void UiWidgetHost::ShowCost(eng::GameObject& costControl, const VelaCost& cost) {
    if (auto* c = costControl.GetComponent<VelaCostControl>()) {
        c->Cost(cost);
    } else {
        missing(costControl, "VelaCostControl");
    }
}

void UiWidgetHost::onEnable() { WidgetHost::install(this); }

void UiWidgetHost::onDisable() {
    // Another host may have been installed since; without this test, disabling the old one would
    // remove the new one.
    if (WidgetHost::current() == this) WidgetHost::install(nullptr);
}

void describe(eng::TypeBuilder<UiWidgetHost>& t) { t.name("UiWidgetHost"); }

}  // namespace game
