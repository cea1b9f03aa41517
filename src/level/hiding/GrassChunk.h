#pragma once

#include "level/hiding/HidingPlace.h"
#include "platform/content/Template.h"

namespace quietus {

class GrassBox;
class GrassBoxData;

// Labels of a patch's size, for whoever authors one.
enum class ChunkType { None, _2x4, _3x4, _4x4 };
enum class ReductionSizeObjectType { GrassChunk1x1, GrassChunk2x2, GrassChunk2x4, GrassChunk3x4, GrassChunk4x4 };

// A patch of tall grass: part of the level, or grown under the player by their ability. It has no tick, so a level can
// hold fields of it.
class GrassChunk final : public HidingPlace {
public:
    bool IsDestroyAfterExit = false; // goes once the player has been inside and left
    bool IsAbilityGrass = false;     // hides the player alone

    GrassChunk() : HidingPlace(HidePlaceType::Grass) {}

    void Describe(FieldVisitor& fields) override;

    // Sprouts from the ground. The effect plays when the chunk is removed.
    void PlayAppearanceAnimation(const Vec3& endPos, const Template<>& endParticle);

private:
    void OnCreate() override;
    bool Hides(const AbstractCharacter& character) const override;
    void OnCharacterExit(AbstractCharacter& character) override;

    void RandomizeGrassRotation() const;
    void CountViewer(const AbstractCharacter& character, int change);
    void ShowView(bool isNear) const;
    void Remove();

    bool _isReplaceGrassChunk = false; // has a cheaper look for when the player is far away
    ChunkType _chunkType = ChunkType::None;
    std::vector<Ref<GrassBox>> _grassBoxes; // all those below it, unless listed
    Ref<GrassChunkTriggerCatcher> _triggerViewCatcher;
    Ref<GrassBoxData> _grassBoxConfigs;
    Ref<Node> _farGrassView;
    Ref<Node> _nearGrassView;

    int _charactersInViewTrigger = 0;
    Template<> _destroyParticle;
};

// Marks a cut-down patch, for whoever authors one.
class ReduceSizeObject final : public Component {
public:
    ReductionSizeObjectType Type = ReductionSizeObjectType::GrassChunk1x1;

    void Describe(FieldVisitor& fields) override;
};

} // namespace quietus
