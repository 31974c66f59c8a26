#pragma once
// What the attendance, Pacific-day and bonus-clock parts reach through slots that later
// subsystems fill (HostSlot.h): the data singleton with the live profile, the UI widgets and
// the toast. Each is installed while it exists; while none is, the calls that need it do
// nothing, as a scene opened without the start scene expects.

#include <string>

#include "engine/base/DateTime.h"
#include "engine/fsm/HostSlot.h"

namespace eng {
class GameObject;
}

namespace game {

struct AppData;
struct UserData;
struct VelaCost;

// The data singleton: owner of the live profile (replaced by a cloud load, so never kept across
// frames, and absent until one is read), the tuning record, the Pacific clock offset and the
// cached leaderboards.
class DataHost : public eng::HostSlot<DataHost> {
public:
    virtual ~DataHost() = default;
    // Null while no profile is live.
    virtual UserData* LiveUserData() = 0;
    virtual const AppData& LiveAppData() const = 0;
    // Local time minus Pacific time (PacificTime.h).
    virtual eng::TimeSpan& TimeDiffToPDT() = 0;
    // Writes the profile file.
    virtual void SaveUserData() = 0;
    // Drops the cached daily leaderboard (board 3).
    virtual void ClearDailyRankCache() = 0;
};

// The UI's texts, images and cost displays, addressed by the scene object that carries them.
class WidgetHost : public eng::HostSlot<WidgetHost> {
public:
    virtual ~WidgetHost() = default;
    virtual void SetText(eng::GameObject& label, const std::string& text) = 0;
    // The button's image shows the named sprite at the sprite's own size.
    virtual void SetButton(eng::GameObject& button, bool interactable, const std::string& sprite) = 0;
    virtual void ShowCost(eng::GameObject& costControl, const VelaCost& cost) = 0;
};

// Short messages over the screen.
class ToastHost : public eng::HostSlot<ToastHost> {
public:
    virtual ~ToastHost() = default;
    // A toast without an icon.
    virtual void Toast(const std::string& text) = 0;
};

}  // namespace game
