#pragma once

#include "platform/object/Callback.h"

#include <string>

namespace quietus {

// The social network that the game reports its launches to.
class ISocialService {
public:
    virtual ~ISocialService() = default;

    virtual bool IsInitialized() const = 0;
    // `onDone` runs whether or not it worked. `onGameShown` gets false while the service covers the game, then true.
    virtual void Initialize(const std::string& appId, Callback<> onDone, Callback<bool> onGameShown) = 0;
    virtual void ActivateApp() = 0;
};

} // namespace quietus
