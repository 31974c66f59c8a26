#pragma once
// A platform for tests: the test sets the system, its API level and the permissions held, and
// plays the player in the system's request dialogue. A request opens the dialogue on the next
// poll (the app loses the input focus); it closes, with the answer and the focus back, on the
// poll `dialogueFrames` later when `playerGrants` says what the player does, or on the poll
// after answerRequest() otherwise. Granting adds the permission to `granted`.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/services/PendingAnswers.h"
#include "engine/services/PlatformBridge.h"

namespace eng {

class FakePlatformBridge : public PlatformBridge {
public:
    // ---- Script
    bool android = true;
    int sdk = 23;
    bool sdkQueryFails = false;
    std::set<std::string> granted;
    std::optional<bool> playerGrants;
    int dialogueFrames = 2;

    // ---- Record
    std::vector<std::string> requests;
    int settingsOpened = 0;

    bool isAndroid() const override { return android; }
    int sdkLevel() const override;
    bool hasPermission(const std::string& permission) const override { return granted.count(permission) > 0; }
    void requestPermission(const std::string& permission, std::function<void(bool)> done) override;
    bool openAppSettings() override;
    void poll(double realDelta) override { answers_.poll(realDelta); }

    bool dialogueOpen() const { return open_; }
    // The player answers the open dialogue (std::logic_error when none is open).
    void answerRequest(bool grant);

private:
    void close(bool grant);

    PendingAnswers answers_;
    bool busy_ = false;  // asked and not answered yet
    bool open_ = false;
    std::string asked_;
    std::function<void(bool)> done_;
};

}  // namespace eng
