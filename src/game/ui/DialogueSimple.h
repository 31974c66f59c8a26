#pragma once
// A dialogue whose texts are authored: only the handler is set. With dontKiilWithSelect the
// answer leaves it open, for questions asked again and again.

#include <string>

#include "engine/reflect/Object.h"
#include "game/ui/Dialogue.h"

namespace game {

class DialogueSimple : public DialogueAnswer<VelaAnimateClose> {
public:
    bool dontKiilWithSelect = false;

    void Init(DialogueHandler handler, bool dontKill);

protected:
    bool KillsOnAnswer() const override { return !dontKiilWithSelect; }

private:
    friend void describe(eng::TypeBuilder<DialogueSimple>& t);
};

void describe(eng::TypeBuilder<DialogueSimple>& t);

}  // namespace game
