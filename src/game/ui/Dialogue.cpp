/*
 * Builds a dialogue in layers: Pop supplies the default template, PopFrom makes the copy and
 * checks it, and Init fills in the texts, buttons, icon, handler and sounds. Init overwrites what
 * was there, so it can also refill a dialogue that already exists.
 */
#include "game/ui/Dialogue.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/resources/SceneObjectProvider.h"

namespace game {

void Dialogue::Init(const std::string& title, const std::string& iconSprite, const std::string& message,
                    const std::string& yesCaption, const std::string& noCaption, DialogueHandler handler,
                    const std::string& yesSoundName, const std::string& noSoundName) {
    dialogue::setText(titleText.get(), title);
    dialogue::setText(messageText.get(), message);
    // The captions decide the form: "OK" with an empty no caption leaves a dialogue with one
    // button.
    dialogue::showButton(yesBtn.get(), yesText.get(), yesCaption);
    dialogue::showButton(noBtn.get(), noText.get(), noCaption);
    eng::UIImage* icon = iconImage.get();
    // An icon that preserves its aspect keeps its authored size; another is sized to its picture.
    // The null test comes first because preserveAspect is read before showIcon is entered.
    dialogue::showIcon(icon, iconSprite, icon && !icon->preserveAspect);
    // Replaces any earlier handler, so a refilled dialogue answers to the latest one.
    selectAction = std::move(handler);
    SetSounds(yesSoundName, noSoundName);
}

Dialogue* Dialogue::Pop(const std::string& title, const std::string& iconSprite, const std::string& message,
                        const std::string& yesCaption, const std::string& noCaption, DialogueHandler handler,
                        const std::string& yesSoundName, const std::string& noSoundName) {
    return PopFrom(kTemplate, title, iconSprite, message, yesCaption, noCaption, std::move(handler), yesSoundName,
                   noSoundName);
}

Dialogue* Dialogue::PopFrom(const std::string& templ, const std::string& title, const std::string& iconSprite,
                            const std::string& message, const std::string& yesCaption, const std::string& noCaption,
                            DialogueHandler handler, const std::string& yesSoundName,
                            const std::string& noSoundName) {
    eng::GameObject* made = dialogue::instanceUnderAnchor(templ);
    // Nothing is logged here because instanceUnderAnchor reports its own failure.
    if (!made) return nullptr;
    Dialogue* dlg = made->GetComponent<Dialogue>();
    if (!dlg) {
        eng::log::error("the template '" + templ + "' has no Dialogue on its root");
        // Without this the unusable copy would stay under the anchor.
        eng::Destroy(made);
        return nullptr;
    }
    dlg->Init(title, iconSprite, message, yesCaption, noCaption, std::move(handler), yesSoundName,
              noSoundName);
    return dlg;
}

void describe(eng::TypeBuilder<Dialogue>& t) {
    t.name("Dialogue").base<VelaAnimateClose>();
    t.field("titleText", &Dialogue::titleText);
    t.field("messageText", &Dialogue::messageText);
    t.field("yesText", &Dialogue::yesText);
    t.field("noText", &Dialogue::noText);
    t.field("yesBtn", &Dialogue::yesBtn);
    t.field("noBtn", &Dialogue::noBtn);
    t.field("iconImage", &Dialogue::iconImage);
    t.field("noSound", &Dialogue::noSound);
    t.field("yesSound", &Dialogue::yesSound);
    // The registered name differs from the C++ one: files must say "ButtonActSelect" to reach
    // ButtonActSelectText.
    t.method("ButtonActSelect", &Dialogue::ButtonActSelectText);
}

}  // namespace game
