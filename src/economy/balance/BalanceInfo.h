#pragma once

#include "platform/content/Asset.h"

#include <memory>
#include <string>

namespace quietus {

class IBalanceInfo {
public:
    virtual ~IBalanceInfo() = default;

    virtual const std::string& Name() const = 0;
    // Levels count from 0.
    virtual float GetValue(int level) const = 0;
};

// A named curve that answers a number for a level: a skin's price or speed, the enemies' damage factor. In test mode
// most kinds answer `TestValue` for every level.
class BalanceInfo : public Asset, public IBalanceInfo {
public:
    bool IsTestMode = false;
    float TestValue = 0.f;

    const std::string& Name() const override { return _name; }
    virtual std::unique_ptr<BalanceInfo> Clone() const = 0;
    // The least value that it gives at any level from 0 on.
    virtual float Least() const = 0;
    // Throws when it gives a value below `lowest` at some level, as a field that takes only amounts asks.
    void RequireNoneBelow(double lowest) const;

    void Describe(FieldVisitor& fields) override;

private:
    std::string _name = "Undefined";
};

// The base of each kind of curve, which gives it its `Clone`.
template <class Kind>
class BalanceOfKind : public BalanceInfo {
public:
    std::unique_ptr<BalanceInfo> Clone() const final { return std::make_unique<Kind>(static_cast<const Kind&>(*this)); }
};

} // namespace quietus
