#include "engine/device/device.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/device/system_language.h"

namespace engine {
namespace {

TEST(SystemLanguage, NamesComeFromNamesAndLocales) {
    const std::pair<const char*, const char*> cases[] = {
        {"Korean", "Korean"},
        {"korean", "Korean"},
        {"ko", "Korean"},
        {"ko_KR.UTF-8", "Korean"},
        {"ko-KR", "Korean"},
        {"en_US.UTF-8", "English"},
        {"de_DE@euro", "German"},
        {"ja_JP", "Japanese"},
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_TW.UTF-8", "ChineseTraditional"},
        {"zh-Hant-CN", "ChineseTraditional"},
        {"zh", "ChineseSimplified"},
        {"ChineseTraditional", "ChineseTraditional"},
        {"C", "English"},
        {"POSIX", "English"},
        {"xx_YY", "English"},
        {"kok_IN", "English"},  // Konkani, not Korean
    };
    for (auto [input, expected] : cases) EXPECT_EQ(LanguageNameOf(input), expected) << input;
}

TEST(SystemLanguage, ExplicitChoiceThenOwnVariableThenLocale) {
    std::map<std::string, std::string> env;
    EnvironmentLookup lookup = [&](const char* name) -> std::optional<std::string> {
        auto it = env.find(name);
        if (it == env.end()) return std::nullopt;
        return it->second;
    };
    EXPECT_EQ(SystemLanguageName("", lookup), "English");
    env["LANG"] = "ko_KR.UTF-8";
    EXPECT_EQ(SystemLanguageName("", lookup), "Korean");
    env["LC_MESSAGES"] = "fr_FR.UTF-8";
    EXPECT_EQ(SystemLanguageName("", lookup), "French");
    env["LC_ALL"] = "de_DE.UTF-8";
    EXPECT_EQ(SystemLanguageName("", lookup), "German");
    env["LC_ALL"] = "";  // set but empty counts as unset
    EXPECT_EQ(SystemLanguageName("", lookup), "French");
    env["QUARNIX_LANG"] = "Japanese";
    EXPECT_EQ(SystemLanguageName("", lookup), "Japanese");
    EXPECT_EQ(SystemLanguageName("Korean", lookup), "Korean");
}

TEST(LocalDevice, RecordsWhatTheGameAsksOfThePhone) {
    LocalDeviceConfig config;
    config.language = "ko";
    config.screen = {2400, 1080};
    LocalDevice device(config);
    EXPECT_EQ(device.SystemLanguage(), "Korean");
    device.SetLanguage("English");
    EXPECT_EQ(device.SystemLanguage(), "English");

    device.Vibrate();
    device.Vibrate();
    EXPECT_EQ(device.VibrationCount(), 2);

    std::string handedOn;
    device.SetUrlHandler([&](const std::string& url) { handedOn = url; });
    device.OpenUrl("https://example.org/guide");
    EXPECT_EQ(device.OpenedUrls(), std::vector<std::string>{"https://example.org/guide"});
    EXPECT_EQ(handedOn, "https://example.org/guide");

    device.Share({"text/plain", "Subject", "Play this", "Share via"});
    ASSERT_EQ(device.Shares().size(), 1u);
    EXPECT_EQ(device.Shares()[0].chooserTitle, "Share via");
    EXPECT_EQ(device.Shares()[0].text, "Play this");

    EXPECT_FALSE(device.QuitRequested());
    device.RequestQuit();
    EXPECT_TRUE(device.QuitRequested());

    ScreenRect whole = device.SafeArea();
    EXPECT_EQ(whole.width, 2400);
    EXPECT_EQ(whole.height, 1080);
    device.SetSafeArea(ScreenRect{80, 0, 2240, 1080});
    EXPECT_EQ(device.SafeArea().x, 80);
    EXPECT_EQ(device.Screen().width, 2400);
}

}  // namespace
}  // namespace engine
