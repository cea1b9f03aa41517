#include "platform/audio/SilentOutput.h"

namespace quietus {

namespace {

constexpr std::size_t kLongestRecord = 4096; // sounds

} // namespace

// Keeps its entry in the record up to date, for as long as the record goes back that far.
class SilentOutput::SilentVoice final : public Voice {
public:
    explicit SilentVoice(SilentOutput& output)
        : _output(output), _number(output._forgotten + output.heard.size() - 1) {}
    ~SilentVoice() override {
        if (Heard* entry = Entry()) {
            entry->isStopped = true;
        }
    }

    void Update(VoiceMix mix) override {
        if (Heard* entry = Entry()) {
            entry->mix = mix;
        }
    }
    bool IsSounding() const override { return false; }

private:
    Heard* Entry() const {
        return _number < _output._forgotten ? nullptr : &_output.heard[_number - _output._forgotten];
    }

    SilentOutput& _output;
    std::size_t _number;
};

std::unique_ptr<Voice> SilentOutput::Play(const std::filesystem::path& file, bool /*loop*/, VoiceMix mix) {
    if (heard.size() == kLongestRecord) {
        heard.erase(heard.begin(), heard.begin() + kLongestRecord / 2);
        _forgotten += kLongestRecord / 2;
    }
    heard.push_back({.clip = file.stem().string(), .mix = mix});
    return std::make_unique<SilentVoice>(*this);
}

} // namespace quietus
