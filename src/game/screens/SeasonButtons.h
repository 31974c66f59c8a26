#pragma once
// The season buttons of the season lists (one form per mode) and the plain button that sends
// an event to the controller machine. A season button shows the season's name, score and
// field picture and whether it is locked; pressed while unlocked it makes its season the
// mode's current one and sends its event.

#include <string>

#include "engine/reflect/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/ui/VelaButtonToAction.h"
#include "game/ui/VelaTab.h"

namespace game {

class GameData;
struct SingleSeasonData;
struct DualSeasonData;
struct HuntingSeasonData;

class ButtonToMainEvent : public VelaButtonToAction {
public:
    std::string eventName;
    void ButtonAct() override;
};

class SeasonButton : public VelaButtonToAction {
public:
    static constexpr int kUnlockedTab = 0;
    static constexpr int kLockedTab = 1;

    int seasonNumber = 0;
    eng::Ref<eng::Text> seasonNameText;
    eng::Ref<eng::Text> totalScore;
    eng::Ref<eng::UIImage> picture;
    eng::Ref<VelaTab> lockSelect;
    std::string eventName;

    bool IsUnlock() const { return isUnlock_; }
    void ButtonAct() override;

protected:
    void Show(int number, bool unlocked, int score, const std::string& backgroundId);
    // Makes the season current in the mode (false, logged, when the profile lacks it).
    virtual bool Choose(GameData& game);

private:
    bool isUnlock_ = false;
};

class ButtonToSingleSeasonAndMainEvent : public SeasonButton {
public:
    void UpdateInfo(const SingleSeasonData& season);

protected:
    bool Choose(GameData& game) override;
};

class ButtonToDuelSeasonAndMainEvent : public SeasonButton {
public:
    void UpdateInfo(const DualSeasonData& season);

protected:
    bool Choose(GameData& game) override;
};

class ButtonToHuntingSeasonAndMainEvent : public SeasonButton {
public:
    void UpdateInfo(const HuntingSeasonData& season);

protected:
    bool Choose(GameData& game) override;
};

void describe(eng::TypeBuilder<ButtonToMainEvent>& t);
void describe(eng::TypeBuilder<SeasonButton>& t);
void describe(eng::TypeBuilder<ButtonToSingleSeasonAndMainEvent>& t);
void describe(eng::TypeBuilder<ButtonToDuelSeasonAndMainEvent>& t);
void describe(eng::TypeBuilder<ButtonToHuntingSeasonAndMainEvent>& t);

}  // namespace game
