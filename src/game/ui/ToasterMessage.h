#pragma once
// The toast queue: short messages shown one at a time for one second of real time each, in
// the order queued. The waiting messages are the children of storeAnchor (oldest first), the
// one on screen the child of displayAnchor. Messages queued in the first half second after
// creation wait for it, so a scene's opening toasts are not lost under its loading.

#include <string>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

namespace game {

class ToasterMessage : public eng::Component {
public:
    static constexpr float kStartWait = 0.5f;    // game seconds after creation
    static constexpr float kShowTime = 1.0f;     // real seconds a message stays
    static constexpr float kClearDelay = 0.5f;   // real seconds before the last one goes

    // The last one enabled.
    static eng::Ref<ToasterMessage> instance;
    static ToasterMessage* Instance() { return instance.get(); }

    eng::Ref<eng::GameObject> storeAnchor;
    eng::Ref<eng::GameObject> displayAnchor;
    std::string simpleMsgObj;  // template of a MsgSimpleText
    eng::Ref<eng::Animator> anim;
    bool isPoped = false;
    bool waiting = true;

    // A MsgSimpleText from simpleMsgObj with that text and sound, queued; null (logged) when
    // the template cannot be made.
    eng::GameObject* SetSimpleMessage(const std::string& msg, const std::string& soundName);
    void SetObject(eng::GameObject* messageObj);
    // Idle means nothing is on screen.
    bool IsIdle() const;

protected:
    void onCreate() override;
    void onEnable() override;

private:
    eng::Routine StartWait();
    eng::Routine PopRoutine();
    void clearDisplay();
    void SetSimpleMessageBy(std::string msg, std::string soundName) { SetSimpleMessage(msg, soundName); }

    friend void describe(eng::TypeBuilder<ToasterMessage>& t);
};

void describe(eng::TypeBuilder<ToasterMessage>& t);

}  // namespace game
