#pragma once

namespace quietus {

// The one home of run-wide state. Each type has one instance, made on first use and destroyed, newest first, when the
// application ends, so that a process can launch the game many times. There are no other mutable globals.
//
//     namespace { struct RunFlags { bool tutorialShown = false; }; }
//     Statics::Get<RunFlags>().tutorialShown = true;
class Statics {
public:
    template <class T>
    static T& Get() {
        if (!_instance<T>) [[unlikely]] {
            _instance<T> = new T();
            AtReset([] {
                const T* dying = _instance<T>;
                _instance<T> = nullptr;
                delete dying;
            });
        }
        return *_instance<T>;
    }

    // The instance if it exists already. Destructors use this, so as not to bring back what has gone.
    template <class T>
    static T* Find() {
        return _instance<T>;
    }

    static void Reset();

private:
    static void AtReset(void (*destroy)());

    template <class T>
    static inline T* _instance = nullptr;
};

} // namespace quietus
