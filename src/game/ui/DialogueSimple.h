#pragma once
// A dialogue whose texts are authored: only the handler is set. With dontKiilWithSelect the
// answer leaves it open, for questions asked again and again.

#include <string>

#include "engine/reflect/Object.h"
#include "game/ui/Dialogue.h"

namespace game {

class DialogueSimple : public VelaAnimateClose {
public:
    std::string yesSound = Dialogue::kDefaultSound;
    std::string noSound = Dialogue::kDefaultSound;
    bool dontKiilWithSelect = false;
    DialogueHandler selectAction;

    void Init(DialogueHandler handler, bool dontKill);
    void ButtonActSelect(int selectOption);

protected:
    void onEnable() override;

private:
    void ButtonActSelectText(std::string selectOption);
    friend void describe(eng::TypeBuilder<DialogueSimple>& t);
};

void describe(eng::TypeBuilder<DialogueSimple>& t);

}  // namespace game
