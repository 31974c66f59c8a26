#pragma once
// Puts the target of each shot on the field, under the object tagged "GameAnchor" (whose
// forward axis is the shooting direction): a standing face a little off the axis, a moving one
// on it, or a can pile in bonus rounds. Templates are data-folder paths. The animal and friend
// providers choose among lists of animals instead. A field holds one provider of each kind; the
// one that serves the match's mode becomes Instance.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/core/VelaGameMode.h"

namespace eng {
class GameObject;
}

namespace game {

class GameData;
using TargetTemplate = std::shared_ptr<const eng::Template>;

class TargetProvider : public eng::Component {
public:
    // The provider of the scene; null when none lives.
    static TargetProvider* Instance();

    std::string targetTemplate;
    std::string moveTargetTemplate;
    std::vector<std::string> bonusTargetTemplates;

    virtual TargetTemplate GetTargetTemplate();
    virtual TargetTemplate GetMoveTargetTemplate();
    // The plain provider serves every mode but hunting and friend games.
    virtual bool ServesMode(VelaGameMode mode) const;

    // Clears the field and makes the next shot's target: a moving one when the round moves it.
    void TargetReset();
    // Clears the field and makes a can pile, the same one for the same season, round and shot.
    void BonusPilesReset();
    // Destroys (at the frame's end) every root tagged "TargetMaster".
    void ClearAllTarget();
    // The distance of the current shot's target.
    float GetTargetDist() const;
    // The same for the chosen round of `match`, before any target stands (the round panels).
    static float RoundTargetDist(const GameData& match);

    // The pile drawn for that seed among count piles.
    static int PileIndex(int seed, int count);

protected:
    void onCreate() override;
    void onEnable() override;
    void onDestroy() override;

    static TargetTemplate load(const std::string& path);
    // Entry (shot count mod size) of a list of template paths; null for an empty list.
    static TargetTemplate byShot(const std::vector<std::string>& paths);

private:
    void TargetNormalReset();
    void TargetMoverResest();
    // A copy placed at the anchor's direction (x, 0, z) before it wakes, the current target.
    eng::GameObject* place(const TargetTemplate& templ, glm::vec3 offset, bool worldRotationFree);
};

// Standing and moving animals, one after another by shot.
class TargetAnimalProvider : public TargetProvider {
public:
    std::vector<std::string> targetAnimalTemplates;
    std::vector<std::string> moveTargetAnimalTemplates;
    TargetTemplate GetTargetTemplate() override { return byShot(targetAnimalTemplates); }
    TargetTemplate GetMoveTargetTemplate() override { return byShot(moveTargetAnimalTemplates); }
    bool ServesMode(VelaGameMode mode) const override { return mode == VelaGameMode::hunting; }
};

// A friend game plays on animals when its target type is 1, otherwise on faces.
class TargetFriendProvider : public TargetProvider {
public:
    std::vector<std::string> targetAnimalTemplates;
    std::vector<std::string> moveTargetAnimalTemplates;
    TargetTemplate GetTargetTemplate() override;
    TargetTemplate GetMoveTargetTemplate() override;
    bool ServesMode(VelaGameMode mode) const override { return mode == VelaGameMode::friend_; }

private:
    bool animals() const;
};

void describe(eng::TypeBuilder<TargetProvider>& t);
void describe(eng::TypeBuilder<TargetAnimalProvider>& t);
void describe(eng::TypeBuilder<TargetFriendProvider>& t);

}  // namespace game
