#pragma once

#include "platform/object/Statics.h"

namespace quietus {

class ISingleton {
public:
    virtual ~ISingleton() = default;
    virtual bool IsInited() const = 0;
};

// The base of a plain class `T` whose one instance is made on first use and outlives every scene.
template <class T>
class LazySingleton : public ISingleton {
public:
    static T& Instance() { return Statics::Get<T>(); }

    bool IsInited() const override { return Statics::Find<T>() != nullptr; }
};

} // namespace quietus
