/*
 * Checks that the sound names written in content files and in the game's own source lead to groups
 * of the audio manager, and that the settings of those groups suit the way they are played. One
 * test parses the listed content files and walks their JSON recursively, another searches source
 * lines with a regex, and both look up what they find with FindGroup. The last test goes over the
 * groups themselves. All of them read the manager found in the scene, so one must be there before
 * a test body runs.
 */
#include "core/audio/AudioManager.h"
#include "economy/EconomyTest.h"
#include "platform/content/Content.h"
#include "platform/content/Json.h"
#include "platform/object/Scenes.h"

#include <fstream>
#include <regex>

namespace quietus {

// Sounds are asked for by name, so a slip would otherwise show only at the moment when that sound is due.

namespace {

class SoundRules : public EconomyTest {
protected:
    static const AudioManager& Sounds() { return *Scenes::FindFirst<AudioManager>(); }

    // Calls back with the key and the value of every field that names a sound.
    static void ForEachSoundField(const Json& value,
                                  const std::function<void(const std::string&, const std::string&)>& visit) {
        // regex_match needs the whole key to fit, hence both sound and soundID; a key such as
        // hitSound would be passed over.
        static const std::regex kSoundKey("AudioName|MusicID|mainMenuMusic|sound|soundID");
        if (value.IsArray()) {
            for (const Json& element : value.AsArray()) {
                ForEachSoundField(element, visit);
            }
        } else if (value.IsObject()) {
            for (const auto& [key, member] : value.AsObject()) {
                if (member.IsString() && !member.AsString().empty() && std::regex_match(key, kSoundKey)) {
                    visit(key, member.AsString());
                }
                ForEachSoundField(member, visit);
            }
        }
    }

    static std::vector<std::string> LinesOfTheGame() {
        std::vector<std::string> lines;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(std::filesystem::path(SourceFolder()) / "src")) {
            if (entry.path().extension() == ".cpp") {
                std::ifstream file(entry.path());
                for (std::string line; std::getline(file, line);) {
                    lines.push_back(line);
                }
            }
        }
        return lines;
    }
};

TEST_F(SoundRules, EverySoundThatContentNamesExists) {
    int fields = 0;
    for (const std::string& file : Content::List()) {
        std::ifstream text(Content::PathOf(file + ".json"));
        const Json document = Json::Parse(std::string(std::istreambuf_iterator<char>(text), {}));
        ForEachSoundField(document, [&](const std::string& key, const std::string& name) {
            ++fields;
            const AudioGroup* group = Sounds().FindGroup(name);
            // Inside the lambda a failed ASSERT leaves only this call, so a null group is not read
            // and the walk goes on to the next field.
            ASSERT_TRUE(group) << file << ": " << name;
            const bool goesOn = key.find("Music") != std::string::npos || name == "ToxicSpray";
            EXPECT_EQ(group->Loop, goesOn) << file << ": " << name;
            EXPECT_FALSE(key == "AudioName" && group->PlayOneShot) << name << " is played at random, so twice over";
        });
    }
    EXPECT_GT(fields, 0);
}

// Names that reach the call through a constant or a parameter are listed in the audio manager's own tests.
TEST_F(SoundRules, EverySoundThatTheCodeNamesInACallExists) {
    // In PlayRandomFromGroupInPosition("Win" capture 2 is RandomFromGroup, 3 is InPosition and 4
    // is Win. The pattern holds a bracket followed by a quote, which would end a raw string
    // without the re delimiter.
    const std::regex call(R"re(\bPlay(Follow)?(Sound|Group|RandomFromGroup|Music)(InPosition)?\("(\w+)")re");
    int calls = 0;
    for (const std::string& line : LinesOfTheGame()) {
        std::smatch found;
        if (line.find("Play") == std::string::npos || !std::regex_search(line, found, call)) {
            continue;
        }
        ++calls;
        const AudioGroup* group = Sounds().FindGroup(found.str(4));
        ASSERT_TRUE(group) << line;
        EXPECT_FALSE(found[2] == "RandomFromGroup" && group->PlayOneShot) << "it would sound twice: " << line;
        // PlayFollowSound leaves capture 3 unmatched too, so a group named there also needs a
        // blend of 0.
        EXPECT_TRUE(found[3].matched || group->SpacialBlend == 0.f) << "it would come from the origin: " << line;
    }
    // Without this the test would pass even if the folder or the pattern yielded no call.
    EXPECT_GT(calls, 0);
}

TEST_F(SoundRules, NoGroupIsSilencedByItsDefaultsOrCutShort) {
    for (const AudioGroup& group : Sounds().Groups()) {
        SCOPED_TRACE(group.Name);
        // This compares addresses, so the loop must take each group by reference; a copy would
        // never be equal.
        EXPECT_EQ(Sounds().FindGroup(group.Name), &group) << "it has no clips, or a later one has its name";
        EXPECT_TRUE(group.OutputAudioMixer) << "the sound switch works through the mixer";
        EXPECT_GT(group.Volume, 0.f);
        EXPECT_TRUE(!group.UsePitch || group.MinimumPith > 0.f);
        EXPECT_EQ(group.FadeOutTime, 0.f) << "the fade-out starts as soon as the sound does";
        EXPECT_TRUE(!group.PlayOneShot || group.DontDestroy) << "the first request would end the later ones";
    }
}

} // namespace

} // namespace quietus
