#pragma once
// How every dialogue form is answered, over the component base the form needs: the yes and no
// sounds, the handler, and ButtonActSelect, where 0 is the yes button and any other number the
// no button: the answer's sound, the handler, then the dialogue is removed. When enabled the
// dialogue pops and its sounds are "click" again until Init names others. A form may ignore
// presses (a closing dialogue answers once) or stay open after answering.

#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/resources/SceneObjectProvider.h"

namespace game {

using DialogueHandler = std::function<void(int)>;

namespace dialogue {
inline constexpr const char* kDefaultSound = "click";
// "pop" on the dialogue's own object, as it opens.
void popSound(eng::GameObject& self);
// The yes sound for 0, the no sound otherwise, at the origin.
void answerSound(int selectOption, const std::string& yesSound, const std::string& noSound);
// A button's number from its text; false (logged, naming the dialogue) for anything else.
bool parseOption(const eng::GameObject& self, const std::string& text, int& out);
}  // namespace dialogue

template <typename Base>
class DialogueAnswer : public Base {
public:
    std::string noSound = dialogue::kDefaultSound;
    std::string yesSound = dialogue::kDefaultSound;
    DialogueHandler selectAction;

    void ButtonActSelect(int selectOption) {
        if (IgnoresPresses()) return;
        dialogue::answerSound(selectOption, yesSound, noSound);
        // The handler may open another dialogue or close this one's owner; it runs on a copy.
        if (DialogueHandler handler = selectAction) handler(selectOption);
        if (KillsOnAnswer()) SceneObjectProvider::KillObject(this->gameObject());
    }

protected:
    virtual bool IgnoresPresses() const { return false; }
    virtual bool KillsOnAnswer() const { return true; }

    void onEnable() override {
        yesSound = noSound = dialogue::kDefaultSound;
        dialogue::popSound(this->gameObject());
    }
    // The sounds Init names; an empty name keeps "click".
    void SetSounds(const std::string& yesSoundName, const std::string& noSoundName) {
        if (!yesSoundName.empty()) yesSound = yesSoundName;
        if (!noSoundName.empty()) noSound = noSoundName;
    }
    // Buttons pass their number as text.
    void ButtonActSelectText(std::string selectOption) {
        if (int option = 0; dialogue::parseOption(this->gameObject(), selectOption, option))
            ButtonActSelect(option);
    }
};

}  // namespace game
