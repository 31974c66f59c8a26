#pragma once
// The help pages: one page at a time, stepped forwards and back with wrapping, each turn
// popping the page in with its clip. Opening shows the first page again.

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class Animator;
}

namespace game {

class VelaTab;

class HelpPage : public eng::Component {
public:
    eng::Ref<eng::Animator> pageAnim;
    eng::Ref<VelaTab> pageTab;  // one entry per page
    int currentPage = 0;

    void ButtonAct_Next();
    void ButtonAct_Prev();

protected:
    void onEnable() override;

private:
    void show(int page);
};

void describe(eng::TypeBuilder<HelpPage>& t);

}  // namespace game
