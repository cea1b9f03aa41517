/*
 * Works the publisher's settings window by tapping nodes by name, and follows it into the language
 * list, the consent dialog and the debug tools. Results are read from the shown texts, the stored
 * preferences and the log. What a player has chosen or unlocked is kept between launches, so
 * several tests use Restart to check that it lasts, or to plant settings and content before
 * start-up.
 */
#include "platform/content/Content.h"
#include "platform/device/Settings.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/InputField.h"
#include "services/ServicesTest.h"
#include "services/house/HouseDialogs.h"
#include "services/pubcore/VTConfig.h"
#include "services/pubcore/VTDataManager.h"
#include "services/pubcore/i18n/I18nManager.h"
#include "services/pubcore/i18n/I18nResourcesManager.h"
#include "services/pubcore/windows/SettingManager.h"

namespace quietus::pubcore {
namespace {

class SettingsScreen : public ServicesTest {
protected:
    // Taps Version twice within a few frames, which counts as a double tap. This brings up the
    // question for the key, or the tools at once if they were unlocked before.
    void OpenDebugWindow() {
        Publisher().settingManager->Show();
        Tap("Version");
        Tap("Version");
    }

    // Serves both the key and the time scale. A node named Input must be showing, since Shown
    // gives null otherwise.
    void Submit(const std::string& text) {
        Shown("Input")->GetComponent<InputField>()->SetText(text);
        Tap("Ok");
    }

    static std::string Title() {
        return Shown("SettingsWindow")->Find("Window/Ribbon/Title")->GetComponent<Text>()->GetText();
    }
};

TEST_F(SettingsScreen, EveryLanguageHasAFlagAndEveryKey) {
    const auto& tables = Publisher().i18nManager->i18NResourcesManager->i18ns;
    EXPECT_EQ(tables.size(), 6U);
    for (const auto& [code, table] : tables) {
        EXPECT_TRUE(I18nManager::GetLangSprite(code)) << code;
        // Compares the keys one by one with those of the English table, so a missing key and a
        // surplus one both fail, whatever the texts are.
        EXPECT_TRUE(std::ranges::equal(std::views::keys(table), std::views::keys(tables.at("EN")))) << code;
    }
}

// A flag that is a link to itself, or to nothing, is refused by its path as any other picture is, rather than thrown
// as a failure of the disk or taken for no flag at all.
TEST_F(SettingsScreen, AFlagThatIsNoPictureIsRefusedByItsPath) {
    const std::filesystem::path flags = DataFolder() / "i18n/flags";
    std::filesystem::create_directories(flags);
    Content::SetRoot(DataFolder());
    for (const auto& [code, target, problem] :
         {std::tuple{"XA", "XA.svg", "cannot be reached"}, {"XB", "None.svg", "is a link to nothing"}}) {
        // A relative target is looked up from the link's own folder, so XA.svg leads back to
        // itself and None.svg to a file that does not exist.
        std::filesystem::create_symlink(target, flags / fmt::format("{}.svg", code));
        EXPECT_THAT(
            [code] { I18nResourcesManager::GetSprite(code); },
            testing::ThrowsMessage<ContentError>(HasSubstr(fmt::format("i18n/flags/{}.svg {}", code, problem))));
    }
    // With no entry of that name at all, the answer is an empty sprite and not an error.
    EXPECT_FALSE(I18nResourcesManager::GetSprite("XC"));
}

TEST_F(SettingsScreen, TheFirstLanguageIsTheDevices) {
    for (const auto& [device, stored, title] :
         {std::tuple{"ca", "ES", "Ajustes"}, {"uk", "RU", "Settings"}, {"xx", "EN", "Settings"}}) {
        // A language stored in the round before would leave no first choice to make from the
        // device.
        Preferences::DeleteAll();
        Devices().facts.language = device;
        Restart();
        Publisher().settingManager->Show();
        EXPECT_EQ(Preferences::GetString("LANGUAGE1"), stored);
        EXPECT_EQ(Title(), title);
    }
}

TEST_F(SettingsScreen, AChosenLanguageAppliesAtOnceAndToTheConsentDialog) {
    RunFrames();
    Publisher().settingManager->Show();
    Tap("Language");
    Tap("FR");
    EXPECT_EQ(Title(), "Réglages");

    Tap("DataPrivacy");
    EXPECT_EQ(Shown("Ok")->GetComponentInChildren<Text>()->GetText(), "Autoriser");
    Input::PostKeyDown(Key::Escape); // must not reach the window underneath
    Tap("Ok");
    EXPECT_EQ(ConsentDialog::Answer(), true);
    // Finds the settings window still open after the dialog, which shows that Escape did not close
    // it.
    Tap("Close");
    EXPECT_FALSE(Shown("SettingsWindow"));
}

TEST_F(SettingsScreen, ABrokenTableIsLoggedAndReadsAsItsKeys) {
    // Chosen before the relaunch, so that the next launch starts with the German table that is
    // broken below.
    Publisher().i18nManager->SetLanguage("DE");
    Restart([] {
        // The entry is a number where a text belongs, and the base table is empty, so neither can
        // supply a title and the key itself is shown.
        AddContent("i18n/DE", R"({"Settings": 3})");
        AddContent("i18n/base/DE", "{}");
    });
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("i18n/DE")));
    Publisher().settingManager->Show();
    EXPECT_EQ(Title(), "Settings");
}

TEST_F(SettingsScreen, OnlyADoubleTapAndTheGameKeyUnlockTheDebugTools) {
    Publisher().settingManager->Show();
    Tap("Version");
    // Half a second is too long for a double tap. The late tap still counts as the first of a new
    // pair, so the third one opens the window.
    RunSeconds(0.5f);
    Tap("Version");
    EXPECT_FALSE(Shown("Debug"));
    Tap("Version");
    Submit(""); // no key is configured
    EXPECT_FALSE(Shown("Tools"));

    Restart([] { Settings::Set("gameKey", "sesame"); });
    OpenDebugWindow();
    Submit("barley");
    EXPECT_FALSE(Shown("Tools"));
    // The question stays open after a wrong key, so the right one can be typed without another
    // double tap.
    Submit("sesame");
    EXPECT_TRUE(Shown("Tools"));

    // No key is typed after this launch: the unlocking was stored.
    Restart();
    OpenDebugWindow();
    EXPECT_TRUE(Shown("Tools"));
}

TEST_F(SettingsScreen, DebugToolsTakeOnlySoundNumbersAndASampleWipesThePreferences) {
    Publisher().dataManager->SetDebugWindowOpened(true);
    Restart([] { VTConfig::Create()->ABSamples = {"a", "b"}; });
    OpenDebugWindow();
    // The first value is accepted and each later one must leave the scale at 2.5. 1e99 is a
    // number, but far beyond the largest float, and 3x only starts as one.
    for (const char* typed : {"2.5", "", "-1", "nan", "inf", "1e99", "3x"}) {
        Tap("Change Timescale");
        Submit(typed);
        EXPECT_EQ(Time::Scale(), 2.5f) << typed;
    }

    Tap("ChooseSample");
    // Entries count from 0, and entry 2 is the second configured sample, b, stored as 1-B.
    Shown("Choice")->GetComponent<Dropdown>()->SetValue(2);
    Tap("Ok");
    EXPECT_TRUE(Application::IsQuitRequested());
    // The sample has to be stored after the preferences are wiped, or it would be lost with them.
    // The unlocked debug window, saved earlier, is gone.
    EXPECT_EQ(Publisher().dataManager->GetPlayerSample(), "1-B");
    EXPECT_FALSE(Publisher().dataManager->GetDebugWindowOpened());
}

} // namespace
} // namespace quietus::pubcore
