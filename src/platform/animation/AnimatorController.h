#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/content/FieldReader.h"

#include <optional>

namespace quietus {

// Layers of states that play clips, and the parameters that move between them; see docs/animation.md. Everything is
// resolved to indices at loading.
class AnimatorController final : public Asset {
public:
    struct Parameter {
        std::string name;
        float initialValue = 0.f;
        bool isTrigger = false;
    };

    struct Test {
        enum class Comparison { Less, LessOrEqual, Greater, GreaterOrEqual, Equal, NotEqual };

        bool Passes(float value) const;

        std::size_t parameter = 0;
        Comparison comparison = Comparison::NotEqual;
        float operand = 0.f;
    };

    // A condition with alternatives becomes one transition for each.
    struct Transition {
        std::size_t target = 0;
        std::vector<Test> tests;
        float exitTime = 0.f;
        float fadeSeconds = 0.15f;
    };

    struct Motion {
        const AnimationClip* clip = nullptr;
        float threshold = 0.f;
        std::vector<const AnimationTrack*> tracks; // for each of `Targets`; null where the clip has none
    };

    struct State {
        std::string name;
        std::vector<Motion> motions; // by rising threshold
        std::optional<std::size_t> blendParameter;
        std::optional<std::size_t> speedParameter;
        float speed = 1.f;
        std::vector<Transition> transitions;
    };

    struct StateLayer {
        std::optional<std::size_t> FindState(std::string_view stateName) const;

        std::string name;
        float weight = 0.f;
        std::vector<std::string> mask;
        std::vector<State> states;
        std::size_t startState = 0;
    };

    void Describe(FieldVisitor& fields) override;

    const std::vector<Parameter>& Parameters() const { return _parameters; }
    std::optional<std::size_t> FindParameter(std::string_view name) const;
    const std::vector<StateLayer>& Layers() const { return _layers; }
    std::optional<std::size_t> FindLayer(std::string_view name) const;
    // Every channel that some state's clip drives.
    const std::vector<TrackTarget>& Targets() const { return _targets; }

private:
    class Parser;

    // A field's value in each file of an "extends" chain, the base first. They are read once all are known.
    struct Sources {
        void Read(const FieldReader& reader) { readers.push_back(reader); }

        std::vector<FieldReader> readers;
    };

    void OnLoaded() override;

    Sources _librarySources;
    Sources _boolSources;
    Sources _triggerSources;
    Sources _numberSources;
    Sources _layerSources;
    AnimationClipSet _ownClips;

    std::vector<Parameter> _parameters;
    std::vector<StateLayer> _layers;
    std::vector<TrackTarget> _targets;
};

} // namespace quietus
