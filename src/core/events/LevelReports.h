#pragma once

#include <string>

// The three moments of a level: the listeners that hear of them, and the services that are told to record them.

namespace quietus {

class ILevelStarted {
public:
    virtual ~ILevelStarted() = default;
    virtual void LevelStarted() = 0;
};

class ILevelFailed {
public:
    virtual ~ILevelFailed() = default;
    virtual void LevelFailed() = 0;
};

class ILevelCompleted {
public:
    virtual ~ILevelCompleted() = default;
    virtual void LevelCompleted() = 0;
};

class IMakeStarted {
public:
    virtual ~IMakeStarted() = default;
    virtual void MakeStarted() = 0;
};

class IMakeFailed {
public:
    virtual ~IMakeFailed() = default;
    virtual void MakeFailed(int progress, const std::string& reason) = 0;
};

class IMakeCompleted {
public:
    virtual ~IMakeCompleted() = default;
    virtual void MakeCompleted() = 0;
};

} // namespace quietus
