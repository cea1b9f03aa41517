#pragma once

#include "core/container/IDependency.h"
#include "core/data/FieldKey.h"
#include "core/events/Event.h"
#include "platform/content/Asset.h"

#include <string>

namespace quietus {

enum class SenserType { None = -1, Audio = 0, Vibration = 1 };

// Which switch this is, and where its state is saved.
class SenserInfo final : public Asset, public IAsset {
public:
    SenserType type = SenserType::None;
    FieldKey<int> isEnable; // 1 is on, anything else off

    void Describe(FieldVisitor& fields) override;
};

namespace SenserExtension {

// Gives the asset a fresh field in that save file, switched on.
void ResetSenserData(SenserInfo& senserInfo, std::string fileName);

} // namespace SenserExtension

class ISenserUpdated {
public:
    virtual ~ISenserUpdated() = default;
    virtual void OnSenserUpdated(bool isEnable) = 0;
};

class ISenser {
public:
    virtual ~ISenser() = default;
    virtual IEventSubscribe<ISenserUpdated>& OnProductUpdated() = 0;
    virtual bool IsEnable() const = 0;
    virtual void SwitchEnable() = 0;
    // Does nothing when the switch is in that state already.
    virtual void SetEnable(bool enable) = 0;
};

// One of the player's two saved switches: sound or vibration.
class Senser final : public Object, public ISenser, public IDependency, public IAwake, public IAsset {
public:
    // The newest registered switch of that kind, or null.
    static Ref<ISenser> Find(SenserType type);

    Senser() = default;
    explicit Senser(Ref<SenserInfo> info) : _info(std::move(info)) {}

    void Describe(FieldVisitor& fields);
    void Inject() override;
    void Awake() override;

    SenserType Type() const { return m_Type; }
    const Ref<SenserInfo>& Info() const { return _info; }
    IEventSubscribe<ISenserUpdated>& OnProductUpdated() override { return _onProductUpdated; }
    bool IsEnable() const override;
    void SwitchEnable() override;
    void SetEnable(bool enable) override;

private:
    Ref<SenserInfo> _info;
    SenserType m_Type = SenserType::None;
    Event<ISenserUpdated> _onProductUpdated;
};

} // namespace quietus
