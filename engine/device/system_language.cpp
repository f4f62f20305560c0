/*
 * Turns an explicit choice, or else the first non-empty environment variable, into one of a fixed
 * set of language names. Names are matched before locale codes, Chinese is split by region or
 * script, and whatever matches nothing becomes the default, so callers always get a usable name.
 */
#include "engine/device/system_language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view kDefault = "English";

// ISO 639-1 codes of the languages a phone commonly reports, with the name the game compares.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"ar", "Arabic"},
    {"cs", "Czech"},
    {"da", "Danish"},
    {"de", "German"},
    {"el", "Greek"},
    {"en", "English"},
    {"es", "Spanish"},
    {"fi", "Finnish"},
    {"fr", "French"},
    {"he", "Hebrew"},
    {"hu", "Hungarian"},
    {"id", "Indonesian"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"nb", "Norwegian"},
    {"nl", "Dutch"},
    {"no", "Norwegian"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"ro", "Romanian"},
    {"ru", "Russian"},
    {"sk", "Slovak"},
    {"sv", "Swedish"},
    {"th", "Thai"},
    {"tr", "Turkish"},
    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
    {"zh", "ChineseSimplified"},
    {"bg", "Bulgarian"},
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes of non-ASCII text can be where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// "zh_TW", "zh-HK", "zh-Hant-CN": a Traditional region or script after the language code.
bool IsTraditionalChinese(std::string_view lowerLocale) {
    // The min keeps substr from throwing on a text shorter than two characters.
    std::string_view rest = lowerLocale.substr(std::min<size_t>(2, lowerLocale.size()));
    rest = rest.substr(0, rest.find_first_of(".@"));  // the encoding and modifier say nothing here
    while (!rest.empty()) {
        // "zh_tw.utf-8" arrives here as "_tw"; dropping the separator leaves the part "tw", which
        // matches. "zh-hant-cn" matches at "hant" before "cn" is looked at.
        rest.remove_prefix(1);  // the '_' or '-' before each part
        std::string_view part = rest.substr(0, rest.find_first_of("_-"));
        if (part == "tw" || part == "hk" || part == "mo" || part == "hant") return true;
        rest.remove_prefix(part.size());
    }
    return false;
}

}  // namespace

std::optional<std::string> ProcessEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

std::string LanguageNameOf(std::string_view nameOrLocale) {
    std::string lower = Lower(nameOrLocale);
    // This name has no row in the table, whose "zh" entry is the Simplified one, so it needs its
    // own test.
    if (lower == "chinesetraditional") return "ChineseTraditional";
    for (const auto& [code, name] : kLanguages)
        if (lower == Lower(name)) return std::string(name);

    // "ko_kr.utf-8" is cut to "ko"; a text without a separator stays whole, as find_first_of then
    // gives npos.
    std::string code = lower.substr(0, lower.find_first_of("_-.@"));
    if (code == "zh") return IsTraditionalChinese(lower) ? "ChineseTraditional" : "ChineseSimplified";
    for (const auto& [known, name] : kLanguages)
        if (code == known) return std::string(name);
    return std::string(kDefault);
}

std::string SystemLanguageName(std::string_view explicitChoice, const EnvironmentLookup& environment) {
    if (!explicitChoice.empty()) return LanguageNameOf(explicitChoice);
    for (const char* variable : {"QUARNIX_LANG", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        auto value = environment(variable);
        // An empty variable counts as unset, but the first non-empty one decides even if unknown:
        // LC_ALL=C gives English although LANG may say ko_KR.
        if (value && !value->empty()) return LanguageNameOf(*value);
    }
    return std::string(kDefault);
}

}  // namespace engine
