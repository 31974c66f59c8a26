/*
 * Helpers the dialogue forms share: filling labels, icons and buttons, playing sounds, making a
 * dialogue from a template and reading a button's number. The setters accept null widgets, so a
 * form may leave a label, icon or button unset. The functions keep no state of their own.
 */
#include <charconv>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/audio/VelaUtilitySound.h"
#include "game/resources/SpriteProvider.h"
#include "game/resources/TemplateProvider.h"
#include "game/ui/Dialogue.h"

namespace game::dialogue {

// Gives the path of a known sprite that has a texture. Otherwise the name itself comes back, so a
// caller may pass a texture path directly.
std::string textureOf(const std::string& sprite) {
    if (SpriteProvider* sprites = SpriteProvider::Instance())
        if (SpritePtr s = sprites->GetSprite(sprite); s && s->texture) return s->path;
    return sprite;
}

void showIcon(eng::UIImage* icon, const std::string& sprite, bool sizeToImage) {
    if (!icon) return;
    if (sprite.empty()) {
        icon->gameObject().SetActive(false);
        return;
    }
    // Switched on again because an earlier call with an empty name may have hidden it.
    icon->gameObject().SetActive(true);
    icon->texture = textureOf(sprite);
    if (sizeToImage) icon->SetNativeSize();
}

void showButton(eng::Button* button, eng::Text* label, const std::string& caption) {
    if (!button) return;
    // An empty caption hides the whole button and leaves its label's text as it was.
    button->gameObject().SetActive(!caption.empty());
    if (!caption.empty()) setText(label, caption);
}

void setText(eng::Text* label, const std::string& text) {
    if (label) label->text = text;
}

void popSound(eng::GameObject& self) { VelaUtilitySound::soundPop(&self, "pop", false); }

void answerSound(int selectOption, const std::string& yesSound, const std::string& noSound) {
    VelaUtilitySound::soundPopAtOrigin(selectOption == 0 ? yesSound : noSound, false);
}

eng::GameObject* instanceUnderAnchor(const std::string& templ) {
    TemplateProvider* provider = TemplateProvider::Instance();
    if (!provider) {
        eng::log::error("no template provider to make the dialogue '" + templ + "' from");
        return nullptr;
    }
    InstanceOptions options;
    // The new instance is parented by tag, so the caller needs no reference to the anchor object.
    options.parentTag = Dialogue::kAnchorTag;
    return provider->InstanceTemplate(templ, options);
}

bool parseOption(const eng::GameObject& self, const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole text must be a number: "1" and "-1" pass, while "", "+1" and "1x" fail. For "1x"
    // out already holds 1 when false is returned, so read it only after true.
    if (ec == std::errc() && ptr == end && !text.empty()) return true;
    eng::log::error(self.name() + ": a dialogue button passes '" + text + "', not a number; nothing answered");
    return false;
}

}  // namespace game::dialogue
