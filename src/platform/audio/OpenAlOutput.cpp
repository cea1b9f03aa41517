/*
 * Plays sounds through OpenAL, one source to a voice. Play decodes a short file into a buffer that
 * later plays share, or gives a long one to a StreamedVoice, which reads it piece by piece as
 * Update is called. The output owns the device, the context and the shared buffers, while a voice
 * owns its source and, when streamed, its own buffers. Without a context, Play answers null and
 * suspending does nothing.
 */
#include "platform/audio/OpenAlOutput.h"

#include "platform/audio/SoundFile.h"
#include "platform/object/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <cmath>
#include <optional>

namespace quietus {

namespace {

constexpr float kLongestDecodedSound = 6.f; // seconds
// Together a second and a half, which outlasts a level's set-up.
constexpr int kStreamBufferCount = 16;
// 16 pieces of 4096 frames make 65536, about 1.49 seconds at 44100 frames a second and less at
// higher rates.
constexpr std::size_t kStreamBufferFrames = 4096;

void Upload(ALuint buffer, const SoundFile& file, std::span<const std::int16_t> samples) {
    alBufferData(buffer, file.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), file.SampleRate());
}

ALuint DecodeWhole(SoundFile& file) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(file.Frames() * file.Channels()));
    // Cut to what was really read, in case the file yields less than its header says.
    samples.resize(file.Read(samples));
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    Upload(buffer, file, samples);
    return buffer;
}

class OpenAlVoice : public Voice {
public:
    explicit OpenAlVoice(ALuint source) : _source(source) {}
    // Deleting a source also stops it. A shared buffer is left alone, as the output owns it.
    ~OpenAlVoice() override { alDeleteSources(1, &_source); }

    void Update(VoiceMix mix) override {
        alSourcef(_source, AL_GAIN, mix.gain);
        alSourcef(_source, AL_PITCH, mix.pitch);
        // The pan becomes a point on the unit circle before the listener: 0.6 lands at (0.6, 0,
        // -0.8), and 0 straight ahead. The max guards the root against a pan slightly beyond 1.
        alSource3f(_source, AL_POSITION, mix.pan, 0.f, -std::sqrt(std::max(0.f, 1.f - mix.pan * mix.pan)));
    }

    bool IsSounding() const override { return Read(AL_SOURCE_STATE) == AL_PLAYING; }

protected:
    ALint Read(ALenum what) const {
        ALint value = 0;
        alGetSourcei(_source, what, &value);
        return value;
    }

    ALuint _source;
};

class StreamedVoice final : public OpenAlVoice {
public:
    StreamedVoice(ALuint source, SoundFile file, bool loop) : OpenAlVoice(source), _file(std::move(file)), _loop(loop) {
        alGenBuffers(kStreamBufferCount, _buffers.data());
        for (const ALuint buffer : _buffers) {
            QueueNextPiece(buffer);
        }
    }

    ~StreamedVoice() override {
        // OpenAL refuses to delete a buffer that a source still holds, so the queue is stopped and
        // detached first. The base class deletes the source afterwards.
        alSourceStop(_source);
        alSourcei(_source, AL_BUFFER, 0);
        alDeleteBuffers(kStreamBufferCount, _buffers.data());
    }

    void Update(VoiceMix mix) override {
        OpenAlVoice::Update(mix);
        // Read before the queue is touched: a source seen as stopped has played all it held, so
        // the loop below takes off every old piece and a restart cannot repeat one.
        const bool hasRunDry = Read(AL_SOURCE_STATE) == AL_STOPPED;
        for (ALint played = Read(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(_source, 1, &buffer);
            QueueNextPiece(buffer);
        }
        // After a stall longer than the queue, the source has stopped and does not start again by
        // itself. A sound that has ended has nothing queued and stays stopped; one not yet played
        // is in the initial state, so it is not started here.
        if (hasRunDry && Read(AL_BUFFERS_QUEUED) > 0) {
            alSourcePlay(_source);
        }
    }

private:
    void QueueNextPiece(ALuint buffer) {
        // Room for stereo; a mono file uses half, so a piece lasts equally long either way.
        std::array<std::int16_t, 2 * kStreamBufferFrames> storage{};
        const std::span samples(storage.data(), kStreamBufferFrames * static_cast<std::size_t>(_file.Channels()));
        std::size_t count = _file.Read(samples);
        // The piece is filled across the seam, so a loop has no gap: with 3000 of 8192 samples
        // left, the other 5192 come from the start.
        if (_loop && count < samples.size()) {
            _file.Rewind();
            count += _file.Read(samples.subspan(count));
        }
        if (count == 0) {
            // At the end of the sound the buffer stays out of the queue, but still in _buffers, to
            // be deleted with the voice.
            return;
        }
        Upload(buffer, _file, samples.first(count));
        alSourceQueueBuffers(_source, 1, &buffer);
    }

    SoundFile _file;
    bool _loop;
    std::array<ALuint, kStreamBufferCount> _buffers{};
};

} // namespace

struct OpenAlOutput::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

OpenAlOutput::OpenAlOutput(Target target) : _al(std::make_unique<Handles>()) {
    // Pairs of attribute and value, closed by a 0.
    constexpr std::array<ALCint, 7> kMemoryFormat{ALC_FORMAT_CHANNELS_SOFT,
                                                  ALC_STEREO_SOFT,
                                                  ALC_FORMAT_TYPE_SOFT,
                                                  ALC_FLOAT_SOFT,
                                                  ALC_FREQUENCY,
                                                  kMemorySampleRate,
                                                  0};
    _al->device = target == Target::Memory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (_al->device) {
        _al->context = alcCreateContext(_al->device, target == Target::Memory ? kMemoryFormat.data() : nullptr);
    }
    if (!_al->context) {
        Log::Info("No sound card was found; playing in silence.");
        return;
    }
    alcMakeContextCurrent(_al->context);
    // Distance is already in the gain that AudioSource works out, so OpenAL must not fade sounds
    // again.
    alDistanceModel(AL_NONE);
}

OpenAlOutput::~OpenAlOutput() {
    if (_al->context) {
        // The buffers go while the context is still current, and after every voice, since one
        // still attached to a source cannot be deleted. The context has to go before its device.
        for (const auto& [file, buffer] : _decoded) {
            alDeleteBuffers(1, &buffer);
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_al->context);
    }
    if (_al->device) {
        alcCloseDevice(_al->device);
    }
}

std::unique_ptr<Voice> OpenAlOutput::Play(const std::filesystem::path& file, bool loop, VoiceMix mix) {
    if (!_al->context) {
        return nullptr;
    }

    std::optional<SoundFile> stream;
    // Long sounds never enter the map, so each play opens the file anew and has its own place in
    // it.
    if (!_decoded.contains(file)) {
        SoundFile sound(file);
        if (sound.Seconds() > kLongestDecodedSound) {
            stream = std::move(sound);
        } else {
            _decoded[file] = DecodeWhole(sound);
        }
    }

    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) { // every voice is in use
        return nullptr;
    }

    std::unique_ptr<Voice> voice;
    if (stream) {
        voice = std::make_unique<StreamedVoice>(source, std::move(*stream), loop);
    } else {
        voice = std::make_unique<OpenAlVoice>(source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(_decoded[file]));
        alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
    // Set before the start, so that the sound does not begin at the default gain and pitch.
    voice->Update(mix);
    alSourcePlay(source);
    return voice;
}

void OpenAlOutput::SetSuspended(bool suspended) {
    if (!_al->context) {
        return;
    }
    if (suspended) {
        alcDevicePauseSOFT(_al->device);
    } else {
        alcDeviceResumeSOFT(_al->device);
    }
}

std::vector<float> OpenAlOutput::Render(int frames) {
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(_al->device, samples.data(), frames);
    return samples;
}

} // namespace quietus
