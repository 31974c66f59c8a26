#pragma once
// A modal question: made from a template (usually "dlg" under the object tagged "UIAnchor"),
// filled by Init, answered once through ButtonActSelect (DialogueAnswer.h). Presses that arrive
// while the exit clip runs are ignored, so a double tap answers once.

#include <functional>
#include <string>

#include "engine/reflect/Object.h"
#include "game/ui/DialogueAnswer.h"
#include "game/ui/VelaAnimateClose.h"

namespace eng {
class Button;
class Text;
class UIImage;
}  // namespace eng

namespace game {

class Dialogue : public DialogueAnswer<VelaAnimateClose> {
public:
    static constexpr const char* kTemplate = "dlg";
    static constexpr const char* kAnchorTag = "UIAnchor";
    static constexpr const char* kDefaultSound = dialogue::kDefaultSound;

    eng::Ref<eng::Text> titleText;  // may be absent
    eng::Ref<eng::Text> messageText;
    eng::Ref<eng::Text> yesText;
    eng::Ref<eng::Text> noText;
    eng::Ref<eng::Button> yesBtn;
    eng::Ref<eng::Button> noBtn;
    eng::Ref<eng::UIImage> iconImage;

    // An empty caption hides its button; an empty icon (a sprite name, else a texture name)
    // hides the icon; empty sound names keep "click".
    void Init(const std::string& title, const std::string& iconSprite, const std::string& message,
              const std::string& yesCaption, const std::string& noCaption, DialogueHandler handler,
              const std::string& yesSoundName = "", const std::string& noSoundName = "");

    // A dialogue from the template "dlg" under "UIAnchor", filled by Init; null (logged) when
    // there is no template provider, no such template or no Dialogue on its root.
    static Dialogue* Pop(const std::string& title, const std::string& iconSprite, const std::string& message,
                         const std::string& yesCaption, const std::string& noCaption, DialogueHandler handler,
                         const std::string& yesSoundName = "", const std::string& noSoundName = "");
    // The same from another dialogue template.
    static Dialogue* PopFrom(const std::string& templ, const std::string& title, const std::string& iconSprite,
                             const std::string& message, const std::string& yesCaption,
                             const std::string& noCaption, DialogueHandler handler,
                             const std::string& yesSoundName = "", const std::string& noSoundName = "");

protected:
    bool IgnoresPresses() const override { return quitting() || killing(); }
    // Without the registry (a dialogue shown on its own) the answer leaves it open.
    bool KillsOnAnswer() const override { return SceneObjectProvider::Instance() != nullptr; }

private:
    friend void describe(eng::TypeBuilder<Dialogue>& t);
};

void describe(eng::TypeBuilder<Dialogue>& t);

// The shared parts of every dialogue form.
namespace dialogue {
// A sprite name the SpriteProvider knows gives its file; anything else is a texture name.
std::string textureOf(const std::string& sprite);
// Empty hides the icon; otherwise shows it, sized to its picture when sizeToImage.
void showIcon(eng::UIImage* icon, const std::string& sprite, bool sizeToImage);
// Empty hides the button; otherwise shows it with the caption.
void showButton(eng::Button* button, eng::Text* label, const std::string& caption);
void setText(eng::Text* label, const std::string& text);
// A copy of the template under the object tagged "UIAnchor"; null (logged) without a provider.
eng::GameObject* instanceUnderAnchor(const std::string& templ);
}  // namespace dialogue

}  // namespace game
