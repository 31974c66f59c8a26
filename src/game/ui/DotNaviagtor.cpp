/*
 * Sets each page dot's visibility and colour from a page count and a current page, both given anew
 * on each call.
 */
#include "game/ui/DotNaviagtor.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIImage.h"

namespace game {

void DotNaviagtor::UpdateDot(int fullDot, int highlightNum) {
    for (std::size_t i = 0; i < dotImage.size(); ++i) {
        eng::UIImage* dot = dotImage[i].get();
        if (!dot) continue;
        // Signed, so a negative fullDot hides every dot instead of comparing as a huge number.
        const int num = static_cast<int>(i);
        dot->gameObject().SetActive(num < fullDot);
        // Counted from 0: UpdateDot(3, 1) highlights the second of three dots.
        dot->color = num == highlightNum ? highlightColor : normalColor;
    }
}

void describe(eng::TypeBuilder<DotNaviagtor>& t) {
    t.name("DotNaviagtor");
    t.field("normalColor", &DotNaviagtor::normalColor);
    t.field("highlightColor", &DotNaviagtor::highlightColor);
    t.field("dotImage", &DotNaviagtor::dotImage);
    t.method("UpdateDot", &DotNaviagtor::UpdateDot);
}

}  // namespace game
