#pragma once
// Facts about the device the game runs on. Today: the language the user chose for the system.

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

}  // namespace eng::device
