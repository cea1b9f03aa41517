#pragma once

#include "economy/balance/BalanceInfo.h"
#include "platform/math/Curve.h"

#include <string>
#include <vector>

namespace quietus {

enum class IterativeType { Clamp = 0, Loop = 1 };

// A value for each level. Past the end it repeats the last one, or starts again.
class CustomBalance final : public BalanceOfKind<CustomBalance> {
public:
    IterativeType type = IterativeType::Clamp;
    std::vector<float> Values;

    float GetValue(int level) const override;
    float Least() const override;
    void Describe(FieldVisitor& fields) override;
};

// A drawn curve, stretched over `Width` levels and `Length` units above `InitValue`.
class DynamicBalance final : public BalanceOfKind<DynamicBalance> {
public:
    float InitValue = 1.f;
    float Length = 1.f;
    float Width = 1.f;
    quietus::Curve Curve = quietus::Curve::Linear(0.f, 0.f, 1.f, 1.f);

    float GetValue(int level) const override;
    float Least() const override;
    void PrintBalance() const;
    void Describe(FieldVisitor& fields) override;

private:
    void OnLoaded() override;
    float LeastOnCurve() const;
};

// A straight line, held between `InitValue` and `Capacity` when it has one.
class LinearBalance final : public BalanceOfKind<LinearBalance> {
public:
    static constexpr float kNoCapacity = -1.f;

    float InitValue = 0.f;
    float Coefficient = 1.f;
    float Capacity = kNoCapacity;

    float GetValue(int level) const override;
    float Least() const override;
    void DebugBalance() const;
    void Describe(FieldVisitor& fields) override;
};

// Each level is `InitValue` plus `Coefficient` times the one before.
class MultiplierBalance final : public BalanceOfKind<MultiplierBalance> {
public:
    float InitValue = 0.f;
    float Coefficient = 1.f;

    float GetValue(int level) const override;
    float Least() const override;
    void Describe(FieldVisitor& fields) override;
};

// A row pasted from a spreadsheet: numbers between single blanks, with either decimal mark. It has no test mode.
class ParsingBalance final : public BalanceOfKind<ParsingBalance> {
public:
    float GetValue(int level) const override;
    float Least() const override;
    // Throws at a piece that is not a number, and keeps those before it.
    void Parse();
    void Describe(FieldVisitor& fields) override;

private:
    void OnLoaded() override;

    std::string _dataToParse;
    std::vector<float> _parsedData;
};

} // namespace quietus
