/*
 * Turns a controller's fields into layers, states and transitions that refer to one another by
 * index. `Describe` mostly just collects readers, and `OnLoaded` then runs a `Parser` over them.
 * The parser gathers clips and parameters before layers, because states and tests look both up by
 * name, and links tracks last, when the clips of every layer are known. An unknown name or a
 * malformed condition throws while the asset loads.
 */
#include "platform/animation/AnimatorController.h"

#include "platform/content/Describe.h"
#include "platform/content/Json.h"

#include <charconv>
#include <fmt/core.h>
#include <ranges>
#include <set>

namespace quietus {
namespace {

// Strips spaces only, not tabs. Text of nothing but spaces comes out empty: the whole of it is cut
// as prefix, and then `npos + 1` wraps to 0.
std::string_view WithoutSpaces(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// Answers at least one part: text without the separator comes back whole, and empty text as one
// empty part. "a || b" at "||" gives "a" and "b". The parts are views into `text`, so they must
// not outlive its characters.
std::vector<std::string_view> SplitAt(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        parts.push_back(WithoutSpaces(text.substr(0, end)));
        text.remove_prefix(end + separator.size());
    }
    parts.push_back(WithoutSpaces(text));
    return parts;
}

// The first of equal names wins, and an unknown name gives no index.
template <class Named>
std::optional<std::size_t> IndexByName(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? std::nullopt : std::optional<std::size_t>{found - list.begin()};
}

struct StateEntries {
    void Describe(FieldVisitor& fields) { DESCRIBE(fields, clip, clips, blend, speed, speedBy); }

    std::string clip;
    std::map<std::string, float> clips;
    std::string blend;
    float speed = 1.f;
    std::string speedBy;
};

struct TransitionEntries {
    void Describe(FieldVisitor& fields) { DESCRIBE(fields, from, to, when, exit, fade); }

    std::string from;
    std::string to;
    std::string when;
    float exit = 0.f;
    // Taken from `Transition` itself, so that the default fade is kept in one place.
    float fade = AnimatorController::Transition{}.fadeSeconds;
};

struct LayerEntries {
    void Describe(FieldVisitor& fields) { DESCRIBE(fields, name, weight, mask, start); }

    std::string name;
    float weight = 0.f;
    std::vector<std::string> mask;
    std::string start;
};

} // namespace

// Its helpers throw plain errors, which the reader of the state or transition then gives a place.
class AnimatorController::Parser {
public:
    explicit Parser(AnimatorController& controller) : _controller(controller) {}

    void Parse() {
        GatherClips();
        GatherParameters();
        // Parameters and libraries add up over the readers, but layers do not: only the last
        // reader's list counts, so a file with its own layers replaces all of the base's.
        if (_controller._layerSources.readers.empty() || _controller._layerSources.readers.back().Elements().empty()) {
            throw std::invalid_argument("a controller needs a layer");
        }
        for (const FieldReader& layer : _controller._layerSources.readers.back().Elements()) {
            _controller._layers.push_back(layer.Locating([&] { return ReadLayer(layer); }));
        }
        LinkTracks();
    }

private:
    // Later entries overwrite earlier ones of the same name: a later library beats an earlier one,
    // and the controller's own clips, added last, beat them all.
    void GatherClips() {
        const auto add = [&](const AnimationClipSet& set) {
            for (const auto& [name, clip] : set.clips) {
                _clips[name] = &clip;
            }
        };
        for (const FieldReader& libraries : _controller._librarySources.readers) {
            for (const Ref<AnimationLibrary>& library : libraries.As<std::vector<Ref<AnimationLibrary>>>()) {
                add(library->Clips());
            }
        }
        add(_controller._ownClips);
    }

    // Bools and triggers start at 0, numbers at their written value. All are floats from here on,
    // so one kind of test serves them.
    void GatherParameters() {
        DeclareListed(_controller._boolSources, false);
        DeclareListed(_controller._triggerSources, true);
        for (const FieldReader& numbers : _controller._numberSources.readers) {
            for (const auto& [name, value] : numbers.Members()) {
                Declare({std::string(name), value.As<float>(), false});
            }
        }
    }

    void DeclareListed(const Sources& lists, bool isTrigger) {
        for (const FieldReader& list : lists.readers) {
            for (const std::string& name : list.As<std::vector<std::string>>()) {
                Declare({name, 0.f, isTrigger});
            }
        }
    }

    // A name declared again replaces the earlier parameter but keeps its index. If a base gives
    // `speed` as 1 and the extending file gives 2, there is still one `speed`, which starts at 2.
    void Declare(const Parameter& parameter) {
        const auto existing = _controller.FindParameter(parameter.name);
        (existing ? _controller._parameters[*existing] : _controller._parameters.emplace_back()) = parameter;
    }

    StateLayer ReadLayer(const FieldReader& source) const {
        LayerEntries entries;
        FieldList::Of(entries).Read(source, {"states", "transitions"});
        StateLayer layer{entries.name, entries.weight, entries.mask, {}, 0};
        // States come first, as the start state and the transitions below refer to them by index.
        for (const auto& [name, state] : source.Member("states").Members()) {
            layer.states.push_back(ReadState(name, state));
        }
        if (layer.states.empty()) {
            source.Fail("a layer needs a state");
        }
        layer.startState = entries.start.empty() ? 0 : StateNamed(layer, entries.start);
        if (source.Has("transitions")) {
            for (const FieldReader& transition : source.Member("transitions").Elements()) {
                transition.Locating([&] { AddTransitions(transition.As<TransitionEntries>(), layer); });
            }
        }
        return layer;
    }

    State ReadState(std::string_view name, const FieldReader& source) const {
        StateEntries entries;
        source.Value().IsString() ? ReadField(source, entries.clip) : ReadField(source, entries);
        // Fails for `blend` without `clips`, `clips` without `blend`, and `clip` beside `clips`. A
        // state with none of the three passes and gets no motions. The check has to precede the
        // next step, which puts `clip` into `clips`.
        if (entries.blend.empty() != entries.clips.empty() || (!entries.clip.empty() && !entries.clips.empty())) {
            source.Fail(R"(a state has either "clip", or "blend" and "clips")");
        }
        if (!entries.clip.empty()) {
            entries.clips[entries.clip] = 0.f;
        }
        return source.Locating([&] {
            State state{std::string(name), {}, OptionalParameter(entries.blend), OptionalParameter(entries.speedBy),
                        entries.speed,     {}};
            for (const auto& [clip, threshold] : entries.clips) {
                state.motions.push_back({ClipNamed(clip), threshold, {}});
            }
            // `LayerPlayer` searches the motions by bisection, which needs rising thresholds. The
            // map hands the clips over by name, so equal thresholds stay in name order.
            std::ranges::stable_sort(state.motions, {}, &Motion::threshold);
            return state;
        });
    }

    // The order of adding matters, because a player takes the first transition that is due: for
    // one state, earlier entries and earlier alternatives go before later ones.
    void AddTransitions(const TransitionEntries& entries, StateLayer& layer) const {
        // An empty `when` still gives one empty part, so the loop runs once and adds a transition
        // without tests, which only the exit time holds back.
        for (const std::string_view alternative : SplitAt(entries.when, "||")) {
            const Transition transition{StateNamed(layer, entries.to),
                                        entries.when.empty() ? std::vector<Test>{} : ReadTests(alternative),
                                        entries.exit, entries.fade};
            if (entries.from != "*") {
                for (const std::string_view from : SplitAt(entries.from, " ")) {
                    layer.states[StateNamed(layer, from)].transitions.push_back(transition);
                }
                continue;
            }
            // "*" leaves out the target itself, since a condition that stays true would restart it
            // over and over. The exception is a test that needs a trigger to be set: for a trigger
            // `hit`, "hit" fails at 0 and so may restart, while "!hit" passes at 0 and does not
            // count.
            const bool mayRestart = std::ranges::any_of(transition.tests, [&](const Test& test) {
                return _controller._parameters[test.parameter].isTrigger && !test.Passes(0.f);
            });
            for (State& state : layer.states) {
                if (mayRestart || state.name != entries.to) {
                    state.transitions.push_back(transition);
                }
            }
        }
    }

    // "&&" binds tighter than "||", which was split first: "a && b || c" becomes one transition
    // that tests a and b, and another that tests c.
    std::vector<Test> ReadTests(std::string_view condition) const {
        std::vector<Test> tests;
        for (const std::string_view text : SplitAt(condition, "&&")) {
            tests.push_back(ReadTest(text));
        }
        return tests;
    }

    // Reads "speed >= 2" as a comparison, a bare "grounded" as not 0, and "!grounded" as equal to
    // 0.
    Test ReadTest(std::string_view text) const {
        using enum Test::Comparison;
        // The longer signs stand first, since "<" would also split "speed <= 2" and leave "= 2" as
        // the number.
        constexpr std::array<std::pair<std::string_view, Test::Comparison>, 6> kSigns{{{"<=", LessOrEqual},
                                                                                       {">=", GreaterOrEqual},
                                                                                       {"==", Equal},
                                                                                       {"!=", NotEqual},
                                                                                       {"<", Less},
                                                                                       {">", Greater}}};
        for (const auto& [sign, comparison] : kSigns) {
            if (const auto sides = SplitAt(text, sign); sides.size() == 2) {
                Test test{ParameterNamed(sides[0]), comparison, 0.f};
                const char* end = sides[1].data() + sides[1].size();
                const auto [stop, error] = std::from_chars(sides[1].data(), end, test.operand);
                // `from_chars` stops at the first character that it can't use, so "2x" would pass
                // as 2 if `stop` were not compared with the end.
                if (sides[1].empty() || stop != end || error != std::errc()) {
                    throw std::invalid_argument(fmt::format("{} is not a number", Quoted(sides[1])));
                }
                RequireWithin(test.operand, kAnyNumber);
                return test;
            }
        }
        return text.starts_with('!') ? Test{ParameterNamed(text.substr(1)), Equal, 0.f}
                                     : Test{ParameterNamed(text), NotEqual, 0.f};
    }

    // Gives each motion a track list parallel to the targets, so that playing finds tracks by
    // index. With one clip driving A and another B, the targets are A and B, and the lists are {a,
    // null} and {null, b}. It takes two passes because the targets are complete only after all
    // clips were seen.
    void LinkTracks() {
        std::vector<Motion*> motions;
        std::set<TrackTarget> targets;
        for (StateLayer& layer : _controller._layers) {
            for (State& state : layer.states) {
                for (Motion& motion : state.motions) {
                    motions.push_back(&motion);
                    std::ranges::copy(std::views::keys(motion.clip->tracks), std::inserter(targets, targets.end()));
                }
            }
        }
        _controller._targets.assign(targets.begin(), targets.end());
        for (Motion* motion : motions) {
            for (const TrackTarget& target : targets) {
                const auto track = motion->clip->tracks.find(target);
                motion->tracks.push_back(track == motion->clip->tracks.end() ? nullptr : &track->second);
            }
        }
    }

    [[noreturn]] static void FailForUnknown(std::string_view kind, std::string_view name) {
        throw std::invalid_argument(fmt::format("there is no {} {}", kind, Quoted(name)));
    }

    const AnimationClip* ClipNamed(const std::string& name) const {
        if (!_clips.contains(name)) {
            FailForUnknown("clip", name);
        }
        return _clips.at(name);
    }

    std::size_t ParameterNamed(std::string_view name) const {
        const auto found = _controller.FindParameter(name);
        if (!found) {
            FailForUnknown("parameter", name);
        }
        return *found;
    }

    // An empty name means that the field was left empty, and gives no parameter; any other name
    // must exist.
    std::optional<std::size_t> OptionalParameter(std::string_view name) const {
        return name.empty() ? std::nullopt : std::optional{ParameterNamed(name)};
    }

    static std::size_t StateNamed(const StateLayer& layer, std::string_view name) {
        const auto found = layer.FindState(name);
        if (!found) {
            FailForUnknown("state", name);
        }
        return *found;
    }

    AnimatorController& _controller;
    std::map<std::string, const AnimationClip*> _clips;
};

// Compares exactly, without a tolerance. `NotEqual` leaves the switch, so that the function ends
// in a return on every path.
bool AnimatorController::Test::Passes(float value) const {
    switch (comparison) {
    case Comparison::Less: return value < operand;
    case Comparison::LessOrEqual: return value <= operand;
    case Comparison::Greater: return value > operand;
    case Comparison::GreaterOrEqual: return value >= operand;
    case Comparison::Equal: return value == operand;
    case Comparison::NotEqual: break;
    }
    return value != operand;
}

std::optional<std::size_t> AnimatorController::StateLayer::FindState(std::string_view stateName) const {
    return IndexByName(states, stateName);
}

void AnimatorController::Describe(FieldVisitor& fields) {
    fields("libraries", _librarySources);
    fields("clips", _ownClips);
    fields("bools", _boolSources);
    fields("triggers", _triggerSources);
    fields("ints", _numberSources);
    fields("floats", _numberSources);
    fields("layers", _layerSources);
}

// The parser also calls this while it is still filling the list, to spot repeated names.
std::optional<std::size_t> AnimatorController::FindParameter(std::string_view name) const {
    return IndexByName(_parameters, name);
}

std::optional<std::size_t> AnimatorController::FindLayer(std::string_view name) const {
    return IndexByName(_layers, name);
}

void AnimatorController::OnLoaded() {
    Parser(*this).Parse();
}

} // namespace quietus
