/*
 * Checks sound at two levels. The first tests render an OpenAlOutput into memory and measure how
 * loud each ear is; the source test reads the mix that reached the test's speakers while game time
 * runs. The last test makes sure that a bad file or field is named in the error.
 */
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/OpenAlOutput.h"
#include "platform/content/Content.h"
#include "support/PlatformTest.h"

#include <fstream>

namespace quietus {
namespace {

class AudioTest : public PlatformTest {
protected:
    static Ref<AudioClip> Clip(std::string_view name) {
        return Content::Load<AudioClip>(fmt::format("audio/{}.ogg", name));
    }

    // The peak of each ear over the next quarter of a second.
    static Vec2 Listen(OpenAlOutput& output) {
        // Samples come interleaved, left then right, which is why the loop steps by two.
        const std::vector<float> samples = output.Render(OpenAlOutput::kMemorySampleRate / 4);
        Vec2 peak;
        for (std::size_t i = 0; i < samples.size(); i += 2) {
            peak = glm::max(peak, glm::abs(Vec2(samples[i], samples[i + 1])));
        }
        return peak;
    }
};

TEST_F(AudioTest, ASoundIsHeardFromItsSideUntilItsVoiceIsDropped) {
    OpenAlOutput output(OpenAlOutput::Target::Memory);
    auto voice = output.Play(Clip("effects/Win")->File(), false, {.pan = -0.9f});
    const Vec2 peak = Listen(output);
    EXPECT_GT(peak.x, 0.05f);
    EXPECT_LT(peak.y, peak.x / 2.f);

    voice.reset();
    // The first quarter second after the drop may still carry the end of the sound, so it is
    // rendered and thrown away before silence is measured.
    Listen(output);
    EXPECT_LT(Listen(output).x, 0.001f);
}

TEST_F(AudioTest, MusicStreamsThroughItsLoopAndRecoversFromAStall) {
    constexpr VoiceMix kFast{.pitch = 4.f}; // a second of music to each quarter
    OpenAlOutput output(OpenAlOutput::Target::Memory);
    const Ref<AudioClip> music = Clip("music/Party");
    const auto voice = output.Play(music->File(), true, kFast);
    // The three seconds past the music's length carry the voice over its loop point.
    for (int second = 0; second < CeilToInt(music->Length()) + 3; ++second) {
        ASSERT_GT(Listen(output).x, 0.02f) << second;
        voice->Update(kFast);
    }

    // A whole second without Update asks for four seconds of music at this pitch, more than the
    // voice holds ready, so it runs dry. The next Update has to bring it back.
    output.Render(OpenAlOutput::kMemorySampleRate);
    ASSERT_FALSE(voice->IsSounding());
    voice->Update(kFast);
    EXPECT_GT(Listen(output).x, 0.02f);
}

TEST_F(AudioTest, ASourcePlaysForItsClipsLengthAndFadesWithDistance) {
    Spawn(R"({"AudioListener": {}})");
    const Ref<Node> node = Spawn(R"({"position": [-8, 0, 0], "AudioSource":
        {"clip": "audio/effects/ToxicSpray.ogg", "spatialBlend": 1, "minDistance": 2, "maxDistance": 16}})");
    const Ref<AudioSource> source = node->GetComponent<AudioSource>();
    source->Play();
    // The source is 8 from the listener and its minDistance is 2, which gives 2 / 8 = 0.25. The
    // mix is held by reference, so the checks below see what later frames make of it.
    const VoiceMix& mix = Devices().speakers.heard.at(0).mix;
    EXPECT_FLOAT_EQ(mix.gain, 0.25f);
    EXPECT_FLOAT_EQ(mix.pan, -1.f);

    node->SetPosition({0, 0, 50});
    source->rolloffMode = AudioRolloffMode::Linear;
    RunSeconds(1.9f);
    EXPECT_EQ(mix.gain, 0.f);
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, AMissingOrDamagedFileIsNamed) {
    using ::testing::HasSubstr, ::testing::ThrowsMessage;
    // The clip is built before its file exists, and it is Length that reads it. The temporary
    // stream closes at the end of its statement, so the text is written out by then.
    const AudioClip damaged(DataFolder() / "Noise.ogg");
    std::ofstream(damaged.File()) << "OggS and then nonsense";
    EXPECT_THAT([&] { damaged.Length(); }, ThrowsMessage<std::exception>(HasSubstr("Noise.ogg")));
    EXPECT_THAT([] { Clip("Nothing"); }, ThrowsMessage<ContentError>(HasSubstr("Nothing.ogg")));

    // Only known to be wrong once the sound switch turns the volume down.
    AddContent("test/mixers", R"({"type": "AudioMixer", "assets": {"Main": {"levelParameter": "Loudness"}}})");
    EXPECT_THAT([] { Content::Load<AudioMixer>("test/mixers:Main")->SetFloat("Volume", AudioMixer::kSilence); },
                ThrowsMessage<ContentError>(HasSubstr(
                    "test/mixers.json: assets.Main.levelParameter: the mixer exposes no parameter named Volume")));
}

} // namespace
} // namespace quietus
