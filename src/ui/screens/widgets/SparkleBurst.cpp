/*
 * Plays a burst by starting the sound, fading and growing one flash image, and flinging copies of
 * a spark template outward. The flash is shared between bursts, while each spark is a new child
 * node that destroys itself when its sequence ends.
 */
#include "ui/screens/widgets/SparkleBurst.h"

#include "core/audio/IAudioManager.h"
#include "core/container/DIContainer.h"
#include "platform/content/Describe.h"
#include "platform/time/Tweens.h"
#include "platform/ui/Image.h"

namespace quietus {
namespace {

constexpr float kFlashStartScale = 0.4f;
constexpr float kShortestReach = 0.55f; // of the full one
constexpr float kSmallestSpark = 0.5f;
constexpr float kMostSparkSpin = 200.f; // degrees

} // namespace

void SparkleBurst::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _flash, _spark);
    fields("count", _count, Within{0, 400}); // each one a node of its own
    DESCRIBE(fields, _reach, _seconds, _sound);
    fields.NeedsThat([this](const Node& own) { return MissingSound(own, "sound", _sound); });
}

void SparkleBurst::Play() {
    DIContainer::AsSingle<IAudioManager>()->PlaySound(_sound);
    Flash();
    // Each spark gets a random angle within its own slice of the circle: with 12 sparks, spark 3
    // lands between 90 and 120 degrees. A count of 0 skips the loop, and so the division.
    for (int spark = 0; spark < _count; ++spark) {
        FlingSpark(360.f * (static_cast<float>(spark) + _random.Value()) / static_cast<float>(_count));
    }
}

void SparkleBurst::Flash() const {
    // Stops the flash of an earlier burst, or two tweens would set its alpha and scale at once.
    Tweens::KillAll(_flash);
    Tweens::Value(_flash, 0.f, 1.f, _seconds, [flash = _flash](float progress) {
        flash->SetAlpha(1.f - progress);
        flash->GetNode().SetLocalScale(Lerp(kFlashStartScale, 1.f, progress));
    }).InRealTime();
}

void SparkleBurst::FlingSpark(float degrees) {
    Node& spark = _spark.Instantiate(GetNode())->GetNode();
    // With a reach of 260, sparks stop 143 to 260 units out.
    const Vec3 end = AngleAxis(degrees, kForward) * kUp * _reach * _random.Range(kShortestReach, 1.f);
    spark.SetLocalScale(_random.Range(kSmallestSpark, 1.f));
    Tweens::Sequence(spark)
        .Append(Tweens::LocalMove(spark, end, _seconds).SetEase(Ease::OutQuart))
        .Join(Tweens::RotateBy(spark, kForward * _random.Range(-kMostSparkSpin, kMostSparkSpin), _seconds))
        .Join(Tweens::Scale(spark, 0.f, _seconds).SetEase(Ease::InQuart))
        .AppendCallback([&spark] { spark.Destroy(); })
        .InRealTime();
}

} // namespace quietus
