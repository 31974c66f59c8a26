#pragma once
// Facts about the device the game runs on: the language the user chose for the system, the
// screen the game draws on, and whether that screen may go dark while the game runs.

#include <optional>
#include <string>
#include <string_view>

namespace eng::device {

// The system language as a lower-case ISO 639 code ("fr", "pt"). Taken from the first of
// LC_ALL, LC_MESSAGES and LANG that is set and not empty; "en" when none is, when that one is
// "C" or "POSIX", or when it does not start with a language code. An override wins over all.
std::string systemLanguage();

// Replaces what the system says (tests, a command-line flag); std::nullopt gives it back.
// The code is taken as languageFromLocale reads it, so "pt_BR" and "PT" both give "pt".
void setSystemLanguage(std::optional<std::string> localeOrCode);

// The language part of a POSIX locale name: "fr_FR.UTF-8" and "fr@euro" give "fr", "de-AT"
// gives "de". "en" for "", "C", "POSIX", "C.UTF-8" and anything without 2 or 3 leading letters.
std::string languageFromLocale(std::string_view locale);

// The surface the game draws on, in pixels, and its density. The renderer keeps it up to date
// from its backend (a window, or the size a headless run was given); until one runs, 1280 x 720
// at 96 dots per inch.
struct ScreenInfo {
    int width = 1280;
    int height = 720;
    float dpi = 96;
};
ScreenInfo screen();
// Sizes of at least one pixel and a finite dpi above zero; std::invalid_argument otherwise.
void setScreen(const ScreenInfo& info);
void checkScreen(const ScreenInfo& info);

// Whether the screen may dim and sleep while the game runs: after the system's own time-out,
// or never. A window keeps its screen awake until told otherwise; the choice holds for windows
// opened later too.
enum class ScreenSleep { SystemSetting, Never };
void setScreenSleep(ScreenSleep sleep);
ScreenSleep screenSleep();
// Puts the choice into effect once video runs (the window calls it when it opens).
void applyScreenSleep();

}  // namespace eng::device
