/*
 * Opens the HUD's pop-ups, each reading its start-up argument by kind before using it. An argument
 * of an unexpected kind does not stop a pop-up from opening; it just loses its special content.
 * ScorePop and DragToAimUI send the plain Startup through the one with an argument, so both ways
 * share one path.
 */
#include "game/shooting/HudPops.h"

#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

bool isText(const eng::Value& arg, const char* text) {
    return arg.kind() == eng::ValueKind::String && arg.asString() == text;
}

}  // namespace

void ScorePop::Startup() {
    Startup(eng::Value());
}

void ScorePop::Startup(const eng::Value& arg) {
    if (eng::Text* label = msgText.get())
        label->text = arg.kind() == eng::ValueKind::String ? arg.asString() : std::string();
    // The qualified name matters: a bare Startup() would dispatch to the override above, which
    // calls back here without end.
    VelaObject::Startup();
}

void AddArrowPop::Startup(const eng::Value& arg) {
    VelaObject::Startup();
    std::int64_t count = 0;
    // Either integer width is accepted, and read runs only once the kind is known.
    if (arg.kind() != eng::ValueKind::Int && arg.kind() != eng::ValueKind::Int64) return;
    arg.read(count);
    if (count != 1 && count != 2) return;
    // Looked up on the first valid count and kept for later openings.
    if (!anim) anim = gameObject().GetComponent<eng::Animator>();
    if (eng::Animator* animator = anim.get()) animator->Play(count == 1 ? "add1" : "add2");
}

void DragToAimUI::Startup() {
    Startup(eng::Value());
}

void DragToAimUI::Startup(const eng::Value& arg) {
    if (eng::GameObject* finger = fingerAnimObj.get()) finger->SetActive(isText(arg, "ready"));
    VelaObject::Startup();
}

void describe(eng::TypeBuilder<ScorePop>& t) {
    t.name("ScorePop").base<VelaObject>();
    t.field("msgText", &ScorePop::msgText);
}

void describe(eng::TypeBuilder<AddArrowPop>& t) {
    t.name("AddArrowPop").base<VelaObject>();
    t.field("anim", &AddArrowPop::anim);
}

void describe(eng::TypeBuilder<DragToAimUI>& t) {
    t.name("DragToAimUI").base<VelaAnimateClose>();
    t.field("fingerAnimObj", &DragToAimUI::fingerAnimObj);
}

}  // namespace game
