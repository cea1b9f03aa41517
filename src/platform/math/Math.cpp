/*
 * Does the scalar, vector and rotation arithmetic declared in the header. The templates in the
 * unnamed namespace hold the workings that float and vector overloads share, and one length
 * threshold decides when a vector counts as zero. The rotation functions build on each other:
 * LookRotation falls back on FromToRotation, which rests on Angle and AngleAxis. Nothing is kept
 * between calls; a spring's state lives in the caller's velocity.
 */
#include "platform/math/Math.h"

#include <limits>

namespace quietus {
namespace {

constexpr float kShortestDirection = 1e-5f;

template <class Vector>
Vector NormalizedOrZero(const Vector& vector) {
    const float length = glm::length(vector);
    // A NaN length fails this comparison too, and so gives zero.
    return length >= kShortestDirection ? vector / length : Vector(0.f);
}

template <class T>
T StepTowards(const T& from, const T& to, float maxStep) {
    const float distance = glm::length(to - from);
    // From 0 to 10 with a step of 3, the factor is 0.3. Zero distance has its own test because a
    // negative step, which moves away from the target, would otherwise divide by it.
    return distance == 0.f || distance <= maxStep ? to : from + (to - from) * (maxStep / distance);
}

template <class T>
T Spring(const T& from, const T& to, T& velocity, float smoothTime, float deltaTime) {
    // The lower limit keeps omega finite when the smoothing time is zero.
    const float omega = 2.f / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const T offset = from - to;
    // The exact solution of the spring's equation, not an approximate step, so it stays stable
    // over long frames. A frame time of 0 makes the push 0 and the decay 1, leaving position and
    // velocity as they were.
    const T push = (velocity + offset * omega) * deltaTime;
    velocity = (velocity - push * omega) * decay;
    return to + (offset + push) * decay;
}

Vec3 AnyPerpendicular(const Vec3& direction) {
    // An axis nearly parallel to the direction would give a vanishing cross product, so steep
    // directions are crossed with forward instead of up.
    return Normalized(glm::cross(std::abs(direction.y) < 0.9f ? kUp : kForward, direction));
}

} // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0.f : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3.f - 2.f * t));
}

float Repeat(float value, float length) {
    // Floor, unlike a truncated remainder, brings negatives into range: -30 over 360 becomes -30 +
    // 360 = 330. The clamp catches rounding at the edges.
    return length > 0.f ? std::clamp(value - std::floor(value / length) * length, 0.f, length) : 0.f;
}

float PingPong(float value, float length) {
    // With length 3, a value of 4 comes back to 3 - |4 - 3| = 2.
    return length - std::abs(Repeat(value, 2.f * length) - length);
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the turn is 340, past the half turn, and becomes -20. Exactly half a turn
    // stays positive.
    const float turn = Repeat(to - from, 360.f);
    return turn > 180.f ? turn - 360.f : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

bool Approximately(float a, float b) {
    // The tolerance is purely relative, so nothing but zero itself is approximately zero.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamped while still a double, because converting an out-of-range value to int is undefined.
    // NaN would pass through the clamp, so it is tested first.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

float MoveTowards(float from, float to, float maxStep) {
    return StepTowards(from, to, maxStep);
}

Vec2 MoveTowards(const Vec2& from, const Vec2& to, float maxStep) {
    return StepTowards(from, to, maxStep);
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep) {
    return StepTowards(from, to, maxStep);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return Spring(from, to, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(const Vec3& from, const Vec3& to, Vec3& velocity, float smoothTime, float deltaTime) {
    return Spring(from, to, velocity, smoothTime, deltaTime);
}

float Length(const Vec2& vector) {
    return glm::length(vector);
}

float Length(const Vec3& vector) {
    return glm::length(vector);
}

float SquaredLength(const Vec3& vector) {
    return glm::dot(vector, vector);
}

float Distance(const Vec2& a, const Vec2& b) {
    return Length(b - a);
}

float Distance(const Vec3& a, const Vec3& b) {
    return Length(b - a);
}

float HorizontalDistance(const Vec3& a, const Vec3& b) {
    return Length(Flat(b - a));
}

bool IsZero(const Vec3& vector) {
    return Length(vector) < kShortestDirection;
}

bool IsWithinReach(const Vec3& vector, float reach) {
    return glm::all(glm::lessThanEqual(glm::abs(vector), Vec3{reach}));
}

Vec2 Normalized(const Vec2& vector) {
    return NormalizedOrZero(vector);
}

Vec3 Normalized(const Vec3& vector) {
    return NormalizedOrZero(vector);
}

Vec3 ClampLength(const Vec3& vector, float maxLength) {
    // Walks from zero towards the vector: (3, 4, 0) limited to 2 is scaled by 2 / 5 to (1.2, 1.6,
    // 0).
    return MoveTowards(Vec3(0.f), vector, maxLength);
}

Vec3 ProjectOnPlane(const Vec3& vector, const Vec3& normal) {
    const Vec3 unit = Normalized(normal);
    // A zero normal becomes a zero unit, which leaves the vector unchanged.
    return vector - unit * glm::dot(vector, unit);
}

float Angle(const Vec3& a, const Vec3& b) {
    if (IsZero(a) || IsZero(b)) {
        return 0.f;
    }
    // Sine and cosine carry the same factor, the product of both lengths, so neither vector needs
    // normalizing. This stays accurate near 0 and 180, where an arc cosine would not.
    return std::atan2(Length(glm::cross(a, b)), glm::dot(a, b)) * kRadiansToDegrees;
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0.f ? -Angle(from, to) : Angle(from, to);
}

Vec3 DirectionOfYaw(float degrees) {
    return {std::sin(degrees * kDegreesToRadians), 0.f, std::cos(degrees * kDegreesToRadians)};
}

float YawOf(const Vec3& direction) {
    // x comes first because yaw 0 points along +z; +x gives 90. The result lies in -180..180.
    return std::atan2(direction.x, direction.z) * kRadiansToDegrees;
}

Quat Euler(const Vec3& degrees) {
    const Vec3 radians = degrees * kDegreesToRadians;
    // The rightmost factor acts first. ToEuler's formulas hold only for this order, so the two
    // must change together.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Quat Euler(float x, float y, float z) {
    return Euler({x, y, z});
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3& right = axes[0];
    const Vec3& up = axes[1];
    const Vec3& forward = axes[2];
    const float level = Length(Flat(forward));

    // Forward's height is minus the sine of the pitch. The other two pairs share the pitch's
    // cosine as a factor, which cancels in atan2.
    Vec3 radians{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)};
    if (level < 1e-4f) { // straight up or down, where yaw and roll are one turn
        radians.y = std::atan2(-right.z, right.x);
        radians.z = 0.f;
    }
    const auto wrap = [](float angle) {
        const float degrees = Repeat(angle * kRadiansToDegrees, 360.f);
        // A tiny negative angle wraps to just under 360, so it is reported as 0.
        return degrees > 359.999f ? 0.f : degrees;
    };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    return IsZero(axis) ? kNoRotation : glm::angleAxis(degrees * kDegreesToRadians, Normalized(axis));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    if (IsZero(forward)) {
        return kNoRotation;
    }
    const Vec3 z = Normalized(forward);
    const Vec3 x = Normalized(glm::cross(up, z));
    // `up` need not be perpendicular to `forward`, since the true up axis is rebuilt here. When
    // the two are parallel, x vanishes and the plain shortest turn serves.
    return IsZero(x) ? FromToRotation(kForward, z) : glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 axis = glm::cross(Normalized(from), Normalized(to));
    // Opposite directions have no cross product but still need a half turn, for which a
    // perpendicular axis will do. For equal directions the angle is 0 and the axis has no effect.
    return AngleAxis(Angle(from, to), IsZero(axis) ? AnyPerpendicular(Normalized(from)) : axis);
}

float Angle(const Quat& a, const Quat& b) {
    const Quat turn = glm::conjugate(a) * b;
    // w is the cosine of half the turn. A quaternion and its negation are the same rotation, so
    // the absolute value picks the shorter turn, giving 0..180.
    return 2.f * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadiansToDegrees;
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    t = Clamp01(t);
    // A negative dot product means the blend would go the long way round, so the target's
    // equivalent negation is used.
    return glm::normalize(from * (1.f - t) + (glm::dot(from, to) < 0.f ? -to : to) * t);
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}

Quat SlerpUnclamped(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // For rotations 90 apart, a limit of 30 gives a factor of 1/3.
    return angle <= maxDegrees || angle == 0.f ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

} // namespace quietus
