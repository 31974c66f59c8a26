/*
 * Makes a cover from its template, fills in the message and later removes covers by type, so the
 * caller need not keep the pointer.
 */
#include "game/ui/CoverForDelay.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/Dialogue.h"

namespace game {

void CoverForDelay::Init(const std::string& message) {
    dialogue::setText(msgText.get(), message);
}

CoverForDelay* CoverForDelay::Show(const std::string& message) {
    eng::GameObject* made = dialogue::instanceUnderAnchor(kTemplate);
    CoverForDelay* cover = made ? made->GetComponent<CoverForDelay>() : nullptr;
    if (!cover) {
        // A copy without the component would be missed by DestroyCover, so it is removed at once.
        if (made) eng::Destroy(*made);
        eng::log::error("CoverForDelay: the template \"cover\" could not be made");
        return nullptr;
    }
    cover->Init(message);
    return cover;
}

void CoverForDelay::DestroyCover() {
    // Searching by type also catches covers left by repeated Show calls.
    for (CoverForDelay* cover : eng::FindObjectsOfType<CoverForDelay>())
        eng::Destroy(cover->gameObject());
}

void describe(eng::TypeBuilder<CoverForDelay>& t) {
    t.name("CoverForDelay");
    t.field("msgText", &CoverForDelay::msgText);
    t.method("Init", &CoverForDelay::Init);
}

}  // namespace game
