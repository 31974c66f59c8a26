/*
 * Shows a preview object on press and hides it on release. PeekButton turns pointer events into
 * ButtonDown and ButtonRelease, and also runs the release on enabling, so a preview left on starts
 * hidden. The friend view chooses between its two objects at each press, from the player's
 * profile.
 */
#include "game/screens/QuickViews.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/match/DataClass.h"
#include "game/profile/UserData.h"
#include "game/ui/UiParts.h"

namespace game {

void QuickFriendView::ButtonDown() {
    DataClass* data = DataClass::Instance();
    const UserData* profile = data ? data->userData() : nullptr;
    const bool animals = profile && profile->friendGameData.targetType != 0;
    // Both objects are set, so the one not chosen is hidden; with no profile the normal target
    // shows.
    ShowObject(animalTargetView, animals);
    ShowObject(normalTargetView, !animals);
}

void QuickFriendView::ButtonRelease() {
    ShowObject(normalTargetView, false);
    ShowObject(animalTargetView, false);
}

void QuickHuntingTipView::ButtonDown() {
    ShowObject(huntingView, true);
}

void QuickHuntingTipView::ButtonRelease() {
    ShowObject(huntingView, false);
}

void describe(eng::TypeBuilder<PeekButton>& t) {
    t.name("PeekButton");
    // These point to virtual methods, so a call through the base entry reaches the derived view's
    // override.
    t.method("ButtonDown", &PeekButton::ButtonDown);
    t.method("ButtonRelease", &PeekButton::ButtonRelease);
}

void describe(eng::TypeBuilder<QuickFriendView>& t) {
    t.name("QuickFriendView").base<PeekButton>();
    t.field("normalTargetView", &QuickFriendView::normalTargetView);
    t.field("animalTargetView", &QuickFriendView::animalTargetView);
}

void describe(eng::TypeBuilder<QuickHuntingTipView>& t) {
    t.name("QuickHuntingTipView").base<PeekButton>();
    t.field("huntingView", &QuickHuntingTipView::huntingView);
}

}  // namespace game
