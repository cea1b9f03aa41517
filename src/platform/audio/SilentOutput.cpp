#include "platform/audio/SilentOutput.h"

namespace quietus {

namespace {

class SilentVoice final : public Voice {
public:
    explicit SilentVoice(std::vector<SilentOutput::Heard>& heard) : _heard(heard), _index(heard.size() - 1) {}
    ~SilentVoice() override { _heard[_index].isStopped = true; }

    void Update(VoiceMix mix) override { _heard[_index].mix = mix; }
    bool IsSounding() const override { return false; }

private:
    std::vector<SilentOutput::Heard>& _heard;
    std::size_t _index;
};

} // namespace

std::unique_ptr<Voice> SilentOutput::Play(const std::filesystem::path& file, bool /*loop*/, VoiceMix mix) {
    heard.push_back({.clip = file.stem().string(), .mix = mix});
    return std::make_unique<SilentVoice>(heard);
}

} // namespace quietus
