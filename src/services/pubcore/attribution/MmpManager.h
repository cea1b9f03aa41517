#pragma once

#include "platform/object/Signal.h"
#include "services/pubcore/BaseManager.h"

#include <string>
#include <vector>

namespace quietus::pubcore {

class AttributionManager;

// The manager of one install-attribution service.
class MmpBaseManager : public BaseManager {
public:
    virtual void Init() = 0;
    virtual void SendEvent(const std::string& eventName) = 0;
    virtual void SetConsent(bool consent) = 0;
};

// Starts the attribution services once ad mediation is ready, and passes milestones and consent on to all of them.
class MmpManager final : public BaseManager {
public:
    Signal<> OnMmpsInit;
    Ref<AttributionManager> attributionManager;

    void Describe(FieldVisitor& fields) override;

    void Init();
    bool IsInit() const { return _isInit; }
    void SendEvent(const std::string& eventName) const;
    void SetConsent(bool consent) const;

private:
    void OnCreate() override;

    std::vector<Ref<MmpBaseManager>> _mmps;
    bool _isInit = false;
};

} // namespace quietus::pubcore
