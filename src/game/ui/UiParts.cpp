/*
 * Both helpers resolve the reference and do nothing when it is empty, so callers need no check of
 * their own.
 */
#include "game/ui/UiParts.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

void SetLabel(const eng::Ref<eng::Text>& label, std::string text) {
    if (eng::Text* t = label.get()) t->text = std::move(text);
}

void ShowObject(const eng::Ref<eng::GameObject>& obj, bool shown) {
    if (eng::GameObject* o = obj.get()) o->SetActive(shown);
}

}  // namespace game
