#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Reads one environment variable; nothing when it is unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
std::optional<std::string> ProcessEnvironment(const char* name);

// The language name ("Korean", "English", "ChineseTraditional", ...) for a language name in any
// case or a locale such as "ko", "ko_KR.UTF-8" or "zh-TW". Anything unknown reads as "English".
std::string LanguageNameOf(std::string_view nameOrLocale);

// The device's language: the explicit choice (the --lang option) when given, else $QUARNIX_LANG,
// else the locale ($LC_ALL, $LC_MESSAGES, $LANG, the first one set), else "English".
std::string SystemLanguageName(std::string_view explicitChoice,
                               const EnvironmentLookup& environment = ProcessEnvironment);

}  // namespace engine
