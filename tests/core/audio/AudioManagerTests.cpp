/*
 * Plays sounds by name through an audio manager and checks what reaches a silent output as time is
 * stepped forward. Each test first fills the audio field, either with groups written in place by
 * Author or from the content template, then plays, runs frames or seconds, and looks at two
 * things: the names of the sources still alive, and the record of what was heard. The sound switch
 * is set up before each test, and one test turns it off and on again.
 */
#include "core/CoreTypes.h"
#include "core/audio/AudioManager.h"
#include "core/audio/AudioSourceSettings.h"
#include "platform/audio/AudioClip.h"
#include "platform/content/Content.h"
#include "platform/content/Template.h"
#include "platform/object/Scenes.h"
#include "platform/time/Time.h"
#include "support/PlatformTest.h"

namespace quietus {
namespace {

using ::testing::ElementsAre;

class AudioManagerTest : public PlatformTest {
protected:
    GameDefinition Game() const override { return {.registerTypes = RegisterCoreTypes}; }

    void SetUp() override {
        PlatformTest::SetUp();
        _switchInfo.type = SenserType::Audio;
        SenserExtension::ResetSenserData(_switchInfo, "Sound");
        soundSwitch.Inject();
        soundSwitch.Awake();
    }

    // A manager with groups written in place. Each is at full volume and holds a sound of 2 s and a short one.
    void Author(std::initializer_list<std::string_view> groups) {
        // Closes the group it is appended to, so callers pass bare fields without braces. Groups A
        // and B become [{A, "Volume": ...}, {B, "Volume": ...}], the join supplying the middle and
        // the last argument the end. At least one group is needed, since an empty list would leave
        // a comma right after the brace.
        const auto common =
            R"(, "Volume": 1, "AudioClips": ["audio/effects/ToxicSpray.ogg", "audio/effects/SpinTick.ogg"]})";
        audio = Spawn(fmt::format(R"({{"AudioManager": {{"mainMixer": "audio/Mixer:Main", "AudioGroup": [{{{}{}]}}}})",
                                  fmt::join(groups, common + std::string(", {")), common))
                    ->GetComponent<AudioManager>();
        // The manager has to outlive the scene load in the first test, which goes on using it
        // afterwards.
        Scenes::KeepAcrossLoads(audio->GetNode());
    }

    static std::vector<std::string> Sources() {
        std::vector<std::string> names;
        for (const Ref<AudioSourceSettings>& source : Scenes::FindAll<AudioSourceSettings>()) {
            names.push_back(source->Name());
        }
        return names;
    }

    // Entries stay after their sound has stopped, so at(0) is the first sound started and back()
    // the latest.
    const std::vector<SilentOutput::Heard>& Heard() { return Devices().speakers.heard; }

    Ref<AudioManager> audio;
    // Declared before the switch that receives its address, so it is built earlier and destroyed
    // later.
    SenserInfo _switchInfo;
    Senser soundSwitch{&_switchInfo};
};

TEST_F(AudioManagerTest, SourcesLastAsLongAsTheirGroupsSay) {
    // Plain is given twice, looping and not looping. Its sources are expected to end after 2 s,
    // which shows that the later group of a name is the one used.
    Author({R"("Name": "Plain", "Loop": true)", R"("Name": "Plain")", R"("Name": "Loop", "Loop": true)",
            R"("Name": "Shared", "PlayOneShot": true, "DontDestroy": true)",
            R"("Name": "Kept", "KeepAcrossScenes": true)"});
    for (const char* name : {"Plain", "Plain", "Loop", "Shared", "Shared", "Kept"}) {
        audio->PlaySound(name);
    }
    EXPECT_EQ(Heard().size(), 6U);
    RunSeconds(1.9f);
    // Six requests leave five sources, because both requests for Shared go through one source,
    // though each was heard separately.
    EXPECT_THAT(Sources(), ElementsAre("Plain", "Plain", "Loop", "Shared", "Kept"));
    RunSeconds(0.2f);
    // At 2.1 s the 2 s clip is over: the Plain sources are gone, while the looping, the shared and
    // the kept one remain.
    EXPECT_THAT(Sources(), ElementsAre("Loop", "Shared", "Kept"));

    audio->StopAllWithName("Loop", false);
    EXPECT_THAT(Sources(), ElementsAre("Shared", "Kept"));
    audio->StopAll(false);
    AddContent("scenes/Other", "{}");
    Scenes::Load("Other");
    RunFrames();
    EXPECT_THAT(Sources(), ElementsAre("Kept"));
    // Kept has outlasted both StopAll(false) and the load; it takes the true argument to end it.
    audio->StopAll(true);
    EXPECT_THAT(Sources(), ElementsAre());
}

TEST_F(AudioManagerTest, TheFadeOutFollowsTheFadeInAtOnceEvenWhilePaused) {
    Author({R"("Name": "Swell", "FadeInTime": 0.5, "FadeOutTime": 1)"});
    Time::SetScale(0.f);
    RunFrames();
    audio->PlaySound("Swell");
    // Samples are 0.25 s apart. The gain rises to 1 over 0.5 s, then falls to 0 over the next 1 s,
    // so at 1 s it is 0.5 although the 2 s clip is only half played. Time scale is 0 throughout,
    // so the fades must run on unscaled time.
    for (const float expected : {0.f, 0.5f, 1.f, 0.75f, 0.5f, 0.25f, 0.f}) {
        EXPECT_NEAR(Heard().at(0).mix.gain, expected, 0.07f);
        RunSeconds(0.25f);
    }
}

TEST_F(AudioManagerTest, AGroupPlaysItsClipsInTurnAndFollowsFromTheOrigin) {
    Author({R"("Name": "Tune")"});
    const Ref<Node> walker = Spawn(R"({"position": [2, 0, 3]})");
    audio->PlayFollowGroup("Tune", *walker);
    // The source hangs under the walker at (2, 0, 3), so a local position of (-2, 0, -3) puts it
    // at the world origin.
    EXPECT_EQ(walker->Find("Tune_AudioSource")->LocalPosition(), Vec3(-2, 0, -3));

    RunSeconds(1.9f);
    EXPECT_EQ(Heard().size(), 1U);
    RunSeconds(0.2f);
    EXPECT_EQ(Heard().at(1).clip, "SpinTick");
    RunSeconds(2.2f);
    // By 4.3 s the short second clip has ended as well, and the source goes with it.
    EXPECT_THAT(Sources(), ElementsAre());
}

TEST_F(AudioManagerTest, NewMusicReplacesTheOldAndTheSwitchMutesItWithoutStoppingIt) {
    soundSwitch.SetEnable(false);
    audio = Template<AudioManager>("audio/AudioManager").Instantiate();
    audio->PlayMusic("MainMenuMusic");
    audio->PlayMusic("RichMusic");
    RunSeconds(1.f);
    EXPECT_TRUE(Heard().at(0).isStopped);
    // Silent but still running: the switch acts on the gain, so the music can be heard again
    // without a new request.
    EXPECT_EQ(Heard().at(1).mix.gain, 0.f);

    soundSwitch.SwitchEnable();
    RunFrames();
    EXPECT_FALSE(Heard().at(1).isStopped);
    EXPECT_GT(Heard().at(1).mix.gain, 0.1f);
}

TEST_F(AudioManagerTest, EverySoundTheCodeAsksForIsAudibleAndAnUnknownOneIsReported) {
    audio = Template<AudioManager>("audio/AudioManager").Instantiate();
    for (const char* name : {"Win",
                             "Lose",
                             "ButtonSwitcher",
                             "ButtonPop",
                             "GasTrap",
                             "GasTrap_Distance",
                             "GlassShatter",
                             "DoorUnlock",
                             "KeyPickup",
                             "PickupEnemy",
                             "PlayerPickUp",
                             "ThrowWhoosh",
                             "BottleBreaking",
                             "BomberExplosion",
                             "SmokePoof",
                             "AbilityRoll",
                             "TriggerBox",
                             "BoxOpen",
                             "MoneyFillPop",
                             "SpinTick",
                             "SpinBoost",
                             "DefaultStep",
                             "DefaultStepLoud",
                             "GrassStep",
                             "GrassStepLoud",
                             "MainMenuMusic",
                             "DefaultLevelMusic"}) {
        audio->PlayRandomFromGroup(name);
        RunFrames(2);
        EXPECT_GT(Heard().back().mix.gain, 0.f) << name;
    }
    // Checked before the unknown name is asked for, so that the one error expected below can only
    // come from that request.
    EXPECT_THAT(TakeErrors(), ElementsAre());
    audio->PlaySound("Kazoo");
    EXPECT_THAT(TakeErrors(), ElementsAre(::testing::HasSubstr("Kazoo")));
}

} // namespace
} // namespace quietus
