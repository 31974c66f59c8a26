#pragma once
// The device's own system as the game asks it: which system it is, its API level, runtime
// permissions with the system's request dialogue, and this app's page of the system settings.
// Requests never answer inside the call: the answer comes from poll(), on the main thread, on a
// later frame. While a system dialogue is up the app has no input focus, and the engine hears
// the focus go and come back.

#include <functional>
#include <stdexcept>
#include <string>

namespace eng {

// The system could not answer a query (the API level).
class PlatformQueryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PlatformBridge {
public:
    virtual ~PlatformBridge() = default;

    virtual bool isAndroid() const = 0;
    // Android's SDK_INT; 0 on systems that are not Android. PlatformQueryError when the
    // system cannot say.
    virtual int sdkLevel() const = 0;
    virtual bool hasPermission(const std::string& permission) const = 0;
    // Asks the player through the system's dialogue; `done(granted)` once it has closed.
    virtual void requestPermission(const std::string& permission, std::function<void(bool)> done) = 0;
    // Opens this app's page of the system settings; false when the system has none.
    virtual bool openAppSettings() = 0;
    // One frame: delivers the answers that are due.
    virtual void poll(double realDelta) = 0;
};

}  // namespace eng
