/*
 * Runs an endless routine that spawns paper at each living, moving occupant at a fixed interval.
 * It reads the list kept by the base class and skips characters destroyed inside.
 */
#include "level/hiding/PaperHeap.h"

#include "characters/base/AbstractCharacter.h"
#include "platform/content/Describe.h"

namespace quietus {

void PaperHeap::Describe(FieldVisitor& fields) {
    HidingPlace::Describe(fields);
    DESCRIBE(fields, _paperParticle, _particleSpawnRate);
}

void PaperHeap::OnEnable() {
    // Keeps a repeated enable from leaving two loops running.
    StopAllRoutines();
    StartRoutine(ThrowPaper());
}

Routine PaperHeap::ThrowPaper() {
    while (true) {
        AWAIT(Seconds{_particleSpawnRate});
        for (const Ref<AbstractCharacter>& character : Occupants()) {
            if (character && !character->IsKilled() && !IsZero(character->GetVelocity())) {
                _paperParticle.Instantiate(character->Position());
            }
        }
    }
}

} // namespace quietus
