/*
 * Runs a toast queue whose contents are the scene hierarchy itself: queuing parents a message
 * under storeAnchor, and PopRoutine moves the oldest child to displayAnchor, waits, and repeats
 * until the store is empty. isPoped says that a message is being shown by the loop, and waiting
 * that the start delay is not over. SetObject starts a loop when both are false; otherwise the
 * message stays in the store for the running loop or for StartWait to find.
 */
#include "game/ui/ToasterMessage.h"

#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/resources/TemplateProvider.h"
#include "game/ui/MsgSimpleText.h"

namespace game {

eng::Ref<ToasterMessage> ToasterMessage::instance;

namespace {

void placeUnder(eng::GameObject& message, eng::GameObject& anchor) {
    message.transform().SetParent(&anchor.transform(), false);
    message.transform().setLocalPosition({0, 0, 0});
    message.transform().setLocalScale({1, 1, 1});
}

}  // namespace

void ToasterMessage::onCreate() {
    waiting = true;
    StartCoroutine(StartWait());
}

void ToasterMessage::onEnable() { instance = this; }

eng::Routine ToasterMessage::StartWait() {
    co_await eng::WaitForSeconds(kStartWait);
    waiting = false;
    // Picks up what was queued during the delay, for which SetObject started no loop.
    if (storeAnchor && storeAnchor->transform().childCount() > 0 && !isPoped) StartCoroutine(PopRoutine());
}

eng::GameObject* ToasterMessage::SetSimpleMessage(const std::string& msg, const std::string& soundName) {
    TemplateProvider* provider = TemplateProvider::Instance();
    if (!provider || !storeAnchor) {
        eng::log::error(gameObject().name() + ": no template provider or queue to make a toast from");
        return nullptr;
    }
    InstanceOptions options;
    options.parent = storeAnchor.get();
    eng::GameObject* made = provider->InstanceTemplate(simpleMsgObj, options);
    if (!made) return nullptr;
    // A template without the text component is logged but still queued, so it takes its turn on
    // screen.
    if (MsgSimpleText* text = made->GetComponent<MsgSimpleText>())
        text->Init(msg, soundName);
    else
        eng::log::error(gameObject().name() + ": the toast template '" + simpleMsgObj + "' has no MsgSimpleText");
    SetObject(made);
    return made;
}

void ToasterMessage::SetObject(eng::GameObject* messageObj) {
    if (!messageObj || !storeAnchor) {
        eng::log::error(gameObject().name() + ": no message or no queue for a toast");
        return;
    }
    placeUnder(*messageObj, *storeAnchor);
    if (isPoped || waiting) return;
    gameObject().SetActive(true);
    // With isPoped false, an earlier loop may still be in its closing delay. Stopping it keeps its
    // late clearDisplay from removing the message about to be shown.
    StopAllCoroutines();
    StartCoroutine(PopRoutine());
}

bool ToasterMessage::IsIdle() const { return !displayAnchor || displayAnchor->transform().childCount() == 0; }

void ToasterMessage::clearDisplay() {
    if (!displayAnchor) return;
    // Off the anchor at once, so the display reads empty before the end-of-frame destroy.
    for (const eng::Ref<eng::GameObject>& child : displayAnchor->transform().childObjects()) {
        if (!child) continue;
        child->transform().SetParent(nullptr, false);
        eng::Destroy(child.get());
    }
}

eng::Routine ToasterMessage::PopRoutine() {
    while (true) {
        if (!storeAnchor || storeAnchor->transform().childCount() == 0) {
            // Reset before the delay, so a message queued meanwhile starts a new loop at once. If
            // none comes, the last message stays for 1.0 + 0.5 = 1.5 real seconds.
            isPoped = false;
            co_await eng::WaitForSecondsRealtime(kClearDelay);
            clearDisplay();
            co_return;
        }
        transform().SetAsLastSibling();
        clearDisplay();
        eng::GameObject& next = storeAnchor->transform().GetChild(0).gameObject();
        if (displayAnchor) placeUnder(next, *displayAnchor);
        isPoped = true;
        if (eng::Animator* a = anim.get()) a->Play("pop", -1, 0);
        next.SendMessage("PopSound");
        co_await eng::WaitForSecondsRealtime(kShowTime);
    }
}

void describe(eng::TypeBuilder<ToasterMessage>& t) {
    t.name("ToasterMessage");
    t.field("storeAnchor", &ToasterMessage::storeAnchor);
    t.field("displayAnchor", &ToasterMessage::displayAnchor);
    t.field("simpleMsgObj", &ToasterMessage::simpleMsgObj);
    t.field("anim", &ToasterMessage::anim);
    // Registered through the wrapper, which takes the strings by value and drops the returned
    // object.
    t.method("SetSimpleMessage", &ToasterMessage::SetSimpleMessageBy);
}

}  // namespace game
