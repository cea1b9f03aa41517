/*
 * Adds looks and a lifetime to a hiding place made of grass. OnCreate hooks up the view trigger,
 * picks the near or far look and prepares the clumps. The base class tracks who is inside, while
 * the exit override decides whether the patch goes away. The view trigger keeps its own count,
 * separate from the occupants.
 */
#include "level/hiding/GrassChunk.h"

#include "characters/base/AbstractCharacter.h"
#include "flow/config/PresentationSettings.h"
#include "level/hiding/GrassBox.h"
#include "level/triggers/CharacterTriggerCatchers.h"
#include "platform/content/Describe.h"
#include "platform/math/Random.h"
#include "platform/time/Tweens.h"

#include <bit>

namespace quietus {
namespace {

constexpr float kSproutDepth = 1.5f;
constexpr float kSproutTime = 0.15f; // seconds

} // namespace

void GrassChunk::Describe(FieldVisitor& fields) {
    HidingPlace::Describe(fields);
    DESCRIBE(fields, IsDestroyAfterExit, IsAbilityGrass, _isReplaceGrassChunk, _chunkType, _grassBoxes,
             _triggerViewCatcher, _grassBoxConfigs, _farGrassView, _nearGrassView);
    // Needed just by patches that swap their look; OnCreate connects it under that same flag.
    fields.MayBeEmpty(_triggerViewCatcher);
    fields.MayBeEmpty(_farGrassView);
}

void GrassChunk::OnCreate() {
    HidingPlace::OnCreate();
    if (_isReplaceGrassChunk) {
        _triggerViewCatcher->OnCharacterEntered.Connect(this, [this](AbstractCharacter& who) { CountViewer(who, 1); });
        _triggerViewCatcher->OnCharacterExit.Connect(this, [this](AbstractCharacter& who) { CountViewer(who, -1); });
    }
    // A patch that swaps starts with its far look, until the player enters the view trigger.
    ShowView(!_isReplaceGrassChunk);

    if (_grassBoxes.empty()) {
        _grassBoxes = GetComponentsInChildren<GrassBox>(Search::IncludeInactive);
        // Clumps listed by hand keep their authored rotation.
        RandomizeGrassRotation();
    }
    for (const Ref<GrassBox>& box : _grassBoxes) {
        box->Init(*_grassBoxConfigs, *this);
    }
}

// Seeded by the place, so that a field looks the same on every visit.
void GrassChunk::RandomizeGrassRotation() const {
    // Packs the bits of the two floats into one seed. The angles are dealt in list order, so the
    // order of the clumps matters as well as the place.
    RandomGenerator random(std::bit_cast<std::uint64_t>(std::array{Position().x, Position().z}));
    for (const Ref<GrassBox>& box : _grassBoxes) {
        box->SetYRotation(random.Range(0.f, 360.f));
    }
}

void GrassChunk::CountViewer(const AbstractCharacter& character, int change) {
    if (character.IsPlayer()) {
        _charactersInViewTrigger += change;
        // Near while the count is above zero: an entry takes it from 0 to 1, and the matching exit
        // back to 0 brings the far look.
        ShowView(_charactersInViewTrigger > 0);
    }
}

void GrassChunk::ShowView(bool isNear) const {
    _nearGrassView->SetActive(isNear);
    if (_farGrassView) {
        _farGrassView->SetActive(!isNear);
    }
}

void GrassChunk::PlayAppearanceAnimation(const Vec3& endPos, const Template<>& endParticle) {
    _destroyParticle = endParticle;
    // Has to precede the tween, which rises from here: for an end height of 0 the patch starts at
    // -1.5.
    GetNode().SetPosition(endPos + kDown * kSproutDepth);
    Tweens::Move(GetNode(), endPos, kSproutTime);
}

bool GrassChunk::Hides(const AbstractCharacter& character) const {
    return character.IsPlayer() || !IsAbilityGrass;
}

void GrassChunk::OnCharacterExit(AbstractCharacter& character) {
    // Runs before any removal, so the leaving player is already off the list and ReleaseOccupants
    // does not tell them a second time.
    HidingPlace::OnCharacterExit(character);
    if (IsDestroyAfterExit && character.IsPlayer()) {
        Remove();
    }
}

void GrassChunk::Remove() {
    ReleaseOccupants();
    _destroyParticle.Instantiate(Position() + kUp);
    // Comes last, since the steps above still use this patch's position and occupants.
    GetNode().DestroyNow();
}

void ReduceSizeObject::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, Type);
}

} // namespace quietus
