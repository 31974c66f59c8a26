/*
 * Holds the language override, the screen facts and the sleep choice for the whole process, each
 * in a function-local static. Language text from the override or the environment passes through
 * languageFromLocale, so callers get one form. Screen facts are checked before they replace the
 * old ones, while the sleep choice is stored first and reaches SDL once video runs.
 */
#include "engine/platform/Device.h"

#include <SDL.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace eng::device {

namespace {
// Built on first use, so it is ready even when called while other globals are still being
// constructed.
std::optional<std::string>& overrideLanguage() {
    static std::optional<std::string> code;
    return code;
}

ScreenInfo& currentScreen() {
    static ScreenInfo info;
    return info;
}

ScreenSleep& currentSleep() {
    static ScreenSleep sleep = ScreenSleep::Never;
    return sleep;
}

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
}  // namespace

std::string languageFromLocale(std::string_view locale) {
    std::size_t n = 0;
    while (n < locale.size() && isAsciiLetter(locale[n]))
        ++n;
    // The language ends at the territory, codeset or modifier; anything else is not a locale.
    bool endsWell =
        n == locale.size() || locale[n] == '_' || locale[n] == '-' || locale[n] == '.' || locale[n] == '@';
    // "fr1" has two letters but stops at a digit, so it gives "en"; "english" fails on its seven
    // letters.
    if (n < 2 || n > 3 || !endsWell) return "en";
    std::string code(locale.substr(0, n));
    for (auto& c : code)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return code;
}

std::string systemLanguage() {
    if (overrideLanguage()) return *overrideLanguage();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first non-empty variable decides even if it names no language: LC_ALL=C with
        // LANG=fr_FR gives "en".
        if (value && *value) return languageFromLocale(value);
    }
    return "en";
}

void setSystemLanguage(std::optional<std::string> localeOrCode) {
    // Reduced here so that systemLanguage() can return it as it is. An unreadable override becomes
    // "en" and stays an override.
    if (localeOrCode) localeOrCode = languageFromLocale(*localeOrCode);
    overrideLanguage() = std::move(localeOrCode);
}

ScreenInfo screen() {
    return currentScreen();
}

void checkScreen(const ScreenInfo& info) {
    if (info.width < 1 || info.height < 1)
        throw std::invalid_argument("screen size must be at least 1 x 1 pixels, got " +
                                    std::to_string(info.width) + " x " + std::to_string(info.height));
    if (!std::isfinite(info.dpi) || info.dpi <= 0)
        throw std::invalid_argument("screen dpi must be above 0, got " + std::to_string(info.dpi));
}

void setScreen(const ScreenInfo& info) {
    checkScreen(info);
    currentScreen() = info;
}

void setScreenSleep(ScreenSleep sleep) {
    currentSleep() = sleep;
    applyScreenSleep();
}

ScreenSleep screenSleep() {
    return currentSleep();
}

void applyScreenSleep() {
    // The choice stays in currentSleep() for a later call.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (currentSleep() == ScreenSleep::SystemSetting)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

}  // namespace eng::device
