/*
 * Steps through the help pages; opening and both buttons go through show, which wraps the number,
 * selects the page's tab and plays the clip.
 */
#include "game/screens/HelpPage.h"

#include "engine/anim/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/ui/VelaTab.h"

namespace game {

void HelpPage::onEnable() {
    show(0);
}

void HelpPage::ButtonAct_Next() {
    show(currentPage + 1);
}

void HelpPage::ButtonAct_Prev() {
    show(currentPage - 1);
}

void HelpPage::show(int page) {
    const int pages = pageTab ? pageTab->GetTabLength() : 0;
    // Also keeps the remainder below from dividing by zero.
    if (pages <= 0) {
        currentPage = 0;
        return;
    }
    // In C++ the remainder keeps the sign, hence the added pages: of 4 pages, -1 gives (-1 + 4) %
    // 4 = 3, and 4 gives 0.
    currentPage = ((page % pages) + pages) % pages;
    pageTab->TabSelect(currentPage);
    if (pageAnim) pageAnim->Play("pop", -1, 0);
}

void describe(eng::TypeBuilder<HelpPage>& t) {
    t.name("HelpPage");
    t.field("pageAnim", &HelpPage::pageAnim);
    t.field("pageTab", &HelpPage::pageTab);
    t.field("currentPage", &HelpPage::currentPage);
    t.method("ButtonAct_Next", &HelpPage::ButtonAct_Next);
    t.method("ButtonAct_Prev", &HelpPage::ButtonAct_Prev);
}

}  // namespace game
