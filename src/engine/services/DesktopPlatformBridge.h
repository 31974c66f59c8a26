#pragma once
// The desktop as a platform: not Android, so no API level (0), and no runtime permissions: a
// desktop program may write its own files, so every permission is held and a request is
// granted (on the next poll, as a phone would answer). There is no settings page to open.

#include "engine/services/PendingAnswers.h"
#include "engine/services/PlatformBridge.h"

namespace eng {

class DesktopPlatformBridge : public PlatformBridge {
public:
    bool isAndroid() const override { return false; }
    int sdkLevel() const override { return 0; }
    bool hasPermission(const std::string&) const override { return true; }
    void requestPermission(const std::string& permission, std::function<void(bool)> done) override;
    bool openAppSettings() override;
    void poll(double realDelta) override { answers_.poll(realDelta); }

private:
    PendingAnswers answers_;
};

}  // namespace eng
