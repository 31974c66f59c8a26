#pragma once
// The panels shown before a round starts: the single and hunting round's number, target score
// and top-level note, the duel round's trophy or top-level note, and the distance panel with
// how far the target stands beyond the gear's straight flight. Each refreshes when shown, and
// shows nothing without the data singleton or a current round. The enlarger offer's button
// (adBtn) is hidden while the enlarger runs; the offer itself is not these panels'.

#include <vector>

#include "engine/reflect/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/ui/VelaAnimateClose.h"
#include "game/ui/VelaTab.h"

namespace game {

class RoundInfoSingle : public VelaAnimateClose {
public:
    // The extra points of a top-level round with all its missions cleared.
    static constexpr int kTopLevelBonus = 100;

    eng::Ref<VelaTab> msgTab;  // 0 below the top level, 1 at it
    eng::Ref<eng::Text> roundNumText;
    eng::Ref<eng::Text> roundMaxLevelDesc;
    eng::Ref<eng::Text> roundTargetScore;
    eng::Ref<eng::GameObject> adBtn;

    void Refresh();

protected:
    void onEnable() override { Refresh(); }
};

// The same panel for hunting rounds.
class RoundInfoHunting : public RoundInfoSingle {};

class RoundInfoDuel : public VelaAnimateClose {
public:
    eng::Ref<VelaTab> msgTab;
    eng::Ref<eng::GameObject> trophyObj;
    eng::Ref<eng::GameObject> adBtn;

    void Refresh();

protected:
    void onEnable() override { Refresh(); }
};

class RoundInfoDist : public eng::Component {
public:
    static constexpr float kGaugeWidth = 212.3f;

    eng::Ref<eng::Text> distText;
    eng::Ref<eng::Text> overText;
    eng::Ref<eng::UIImage> overGaugeImage;

    void Refresh();

protected:
    void onEnable() override { Refresh(); }
};

// The friend round's seats: entry i of displayObj shown while i < 2 x friendVsType. The
// engine has no layout groups, so the seats' spacing is the template's.
class RoundInfoFriend : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> displayObj;
    void Refresh();

protected:
    void onEnable() override { Refresh(); }
};

void describe(eng::TypeBuilder<RoundInfoSingle>& t);
void describe(eng::TypeBuilder<RoundInfoFriend>& t);
void describe(eng::TypeBuilder<RoundInfoHunting>& t);
void describe(eng::TypeBuilder<RoundInfoDuel>& t);
void describe(eng::TypeBuilder<RoundInfoDist>& t);

}  // namespace game
