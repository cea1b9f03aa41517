#pragma once

#include "level/hiding/HidingPlace.h"
#include "platform/content/Template.h"

namespace quietus {

// A heap of waste paper to hide in. Sheets fly up around whoever wades through it.
class PaperHeap final : public HidingPlace {
public:
    PaperHeap() : HidingPlace(HidePlaceType::Paper) {}

    void Describe(FieldVisitor& fields) override;

private:
    void OnEnable() override;
    Routine ThrowPaper();

    Template<> _paperParticle;
    float _particleSpawnRate = 0.2f; // seconds between bursts
};

} // namespace quietus
