#pragma once
// What the match rules ask of subsystems that come later: the screens, the sounds, the mission
// message and the controller's arrows. Each installs itself while it is
// available (eng::HostSlot); while one is missing the rules skip what it would have done, as a
// match does without an optional scene component. The pop-ups go through the named-object
// registry (eng::NamedObjectHost) and new panels through the template provider
// (TemplateSpawner), which have slots of their own.

#include <string>

#include "engine/fsm/HostSlot.h"

namespace eng {
class GameObject;
}

namespace game {

// The in-match boards and menus.
class MatchBoards : public eng::HostSlot<MatchBoards> {
public:
    virtual ~MatchBoards() = default;
    // The bonus-round board redraws its can counts.
    virtual void RefreshBonusScoreboard() = 0;
    // Every duel board shows the set points just scored.
    virtual void UpdateDuelSetScore() = 0;
    // The elite board ("scoreboardEliteTarget") pops the bonus of the last shot.
    virtual void PopEliteBonus(int standardScore, int comboCount, int comboBonus, float shotTime,
                               int timeBonus) = 0;
    // The in-match menu, when one is open, redraws for the next shot.
    virtual void RefreshInMatchMenu() = 0;
    // The rank panel, when it exists, shows the new elite daily best.
    virtual void RefreshRankScore() = 0;
};

// Sound effects by name ("ten").
class MatchSounds : public eng::HostSlot<MatchSounds> {
public:
    virtual ~MatchSounds() = default;
    virtual void PlaySound(const std::string& name) = 0;
};

// The message that announces a cleared mission: "msgMissionSuccess" under "UIAnchor", silent,
// queued on the toaster.
class MissionToaster : public eng::HostSlot<MissionToaster> {
public:
    virtual ~MissionToaster() = default;
    virtual void ShowMissionSuccess(const std::string& description) = 0;
};

// The arrows lying in the field, which the match controller owns.
class ArrowField : public eng::HostSlot<ArrowField> {
public:
    virtual ~ArrowField() = default;
    // One more arrow fired into the field.
    virtual void AddArrow(eng::GameObject* arrow) = 0;
    // Destroys every arrow fired so far.
    virtual void ClearArrow() = 0;
};

}  // namespace game
