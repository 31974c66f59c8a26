#pragma once
// The entry point to the online games service: signing in and out, the achievement refresh
// after a sign-in, the service's own leaderboard and achievement screens, and the rate prompt's
// flag.
//
// The first one created in a scene holding an object tagged "StartScene" becomes Instance();
// any other destroys its object. When nothing has installed a games service by then, it brings
// up this machine's own (LocalGamesService, polled once a frame) for as long as it lives.

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace eng {
class GamesService;
class ServicePump;
}  // namespace eng

namespace game {

class SocialManager : public eng::Component {
public:
    SocialManager();
    ~SocialManager() override;

    // The live manager; null when there is none.
    static SocialManager* Instance() { return instance_; }

    // Whether the rate prompt was marked in this run.
    bool ratePopAlready = false;

    // Signed in: refreshes the achievements; otherwise starts a sign-in whose success does.
    void SignToSocial();
    // Starts a sign-in that reports to `done` (on a later frame; false without a games service).
    static void SignToSocialAction(std::function<void(bool)> done);
    // After a sign-in: the achievement manager sends what waited and refreshes from the service.
    void LoadAchievement();
    // Signs out and remembers it, so the next start-up does not sign in by itself.
    static void SignOut();

    // The service's own screens; false, opening nothing, when not signed in.
    bool ShowLeaderboard();
    bool ShowLeaderboard(const std::string& id);
    bool ShowAchievement();
    bool IsConnection() const { return false; }
    // After ratePopTime seconds of running, while the profile's "rate" flag is below 0 and this
    // run has not marked it: marks ratePopAlready. It shows nothing.
    void RatePop();

    // The stored setting "socialLogin": 1 when the player chose to sign out.
    static bool PlayerSignedOut();
    static void StoreSocialLogin(int socialLogin);

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    static inline SocialManager* instance_ = nullptr;
    std::unique_ptr<eng::GamesService> ownService_;
    std::unique_ptr<eng::ServicePump> pump_;
};

void describe(eng::TypeBuilder<SocialManager>& t);

}  // namespace game
