#pragma once
// Opening a web address with the system (a link button): the address goes to the installed
// opener, by default the desktop's own (xdg-open, started without a shell and not waited for).
// Only http and https addresses without spaces or control characters are opened; anything
// else is refused and logged, so an authored address can never become a command or a file.
// Tests install an opener of their own.

#include <functional>
#include <string>
#include <string_view>

namespace eng {

using UrlOpener = std::function<void(const std::string& url)>;

// Replaces the opener; an empty one restores the system's.
void setUrlOpener(UrlOpener opener);

// Whether an address is one openUrl passes on.
bool isOpenableUrl(std::string_view url);

// Hands a good address to the opener; false (and a log line) when it is refused.
bool openUrl(const std::string& url);

}  // namespace eng
