#pragma once

#include "platform/input/Input.h"
#include "platform/math/Math.h"

namespace quietus {

// A press or a drag, in surface pixels. The functions read the pointer as it is when they are called.
struct InputInfo {
    Vec3 LastPosition; // at the press, then after each drag step
    Vec3 InitPoint;    // at the press

    static Vec3 CurrentPosition() { return {Input::PointerPosition(), 0.f}; }
    float LengthDrag() const { return Length(DaltaDrag()); }
    Vec3 DaltaDrag() const { return CurrentPosition() - InitPoint; }
    Vec3 LastDaltaDrag() const { return CurrentPosition() - LastPosition; }
};

class IClick {
public:
    virtual ~IClick() = default;
    virtual void OnClick(InputInfo info) = 0;
};

class IBeginDrag {
public:
    virtual ~IBeginDrag() = default;
    virtual void OnBeginDrag(InputInfo info) = 0;
};

class IDrag {
public:
    virtual ~IDrag() = default;
    virtual void OnDrag(InputInfo info) = 0;
};

class IEndDrag {
public:
    virtual ~IEndDrag() = default;
    virtual void OnEndDrag(InputInfo info) = 0;
};

} // namespace quietus
