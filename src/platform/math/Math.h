#pragma once

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

// Space is left-handed: +y up, +z forward, +x to the screen's right. Angles are degrees. Vectors start as zero and
// rotations as none. Nothing here yields NaN for a zero vector or a frame time of 0.

namespace quietus {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IntVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDegreesToRadians = kPi / 180.f;
constexpr float kRadiansToDegrees = 180.f / kPi;

constexpr Vec3 kRight{1.f, 0.f, 0.f};
constexpr Vec3 kUp{0.f, 1.f, 0.f};
constexpr Vec3 kDown{0.f, -1.f, 0.f};
constexpr Vec3 kForward{0.f, 0.f, 1.f};
constexpr Quat kNoRotation{1.f, 0.f, 0.f, 0.f};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

// For numbers, vectors and colours. Ends exactly on `to`.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return t == 1.f ? to : from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

// Where the value lies between the two, in 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);
// Wraps into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);
// The shortest signed turn between two angles.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
bool Approximately(float a, float b);

// These saturate at the ends of int and give 0 for NaN. Halves round to the even neighbour.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int TruncateToInt(double value);

// These land exactly on the target.
float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(const Vec2& from, const Vec2& to, float maxStep);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep);

// A critically damped spring; `velocity` carries its state from call to call.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(const Vec3& from, const Vec3& to, Vec3& velocity, float smoothTime, float deltaTime);

float Length(const Vec2& vector);
float Length(const Vec3& vector);
float SquaredLength(const Vec3& vector);
float Distance(const Vec2& a, const Vec2& b);
float Distance(const Vec3& a, const Vec3& b);
// Ignores height.
float HorizontalDistance(const Vec3& a, const Vec3& b);
// True for a vector too short to have a direction.
bool IsZero(const Vec3& vector);

// How far from the origin, in each axis, a thing may lie or reach for the physics, the navigation mesh and drawing to
// stay exact and their counts not to overflow. Each of them leaves out whatever lies further, or nowhere.
constexpr float kWorldReach = 100'000.f; // world units
// Whether no component is further from zero than `reach`; an infinite or undefined one is.
bool IsWithinReach(const Vec3& vector, float reach = kWorldReach);
Vec2 Normalized(const Vec2& vector);
Vec3 Normalized(const Vec3& vector);
Vec3 ClampLength(const Vec3& vector, float maxLength);
Vec3 ProjectOnPlane(const Vec3& vector, const Vec3& normal);

constexpr Vec3 WithY(const Vec3& vector, float y) {
    return {vector.x, y, vector.z};
}
constexpr Vec3 Flat(const Vec3& vector) {
    return WithY(vector, 0.f);
}

// 0..180; 0 when either vector is zero.
float Angle(const Vec3& a, const Vec3& b);
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
// Yaw a points along (sin a, 0, cos a).
Vec3 DirectionOfYaw(float degrees);
float YawOf(const Vec3& direction);

// Turns about z, then x, then y.
Quat Euler(const Vec3& degrees);
Quat Euler(float x, float y, float z);
// Each angle in 0..360.
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
// No rotation for a zero direction; `Node::SetForward` keeps the old one instead.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
Quat FromToRotation(const Vec3& from, const Vec3& to);
float Angle(const Quat& a, const Quat& b);
// Both take the short way round and clamp their factor.
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat SlerpUnclamped(const Quat& from, const Quat& to, float t);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

} // namespace quietus
