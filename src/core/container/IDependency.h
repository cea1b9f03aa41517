#pragma once

// What a service can be to the container and its injectors.

namespace quietus {

class IDependency {
public:
    virtual ~IDependency() = default;
    // Registers the object in the container, then looks up its collaborators.
    virtual void Inject() = 0;
};

class IAwake {
public:
    virtual ~IAwake() = default;
    // The second start-up step, after every member of the batch has been injected.
    virtual void Awake() = 0;
};

// Tells apart several entries of one service type.
class IIdentificator {
public:
    virtual ~IIdentificator() = default;
    virtual int Id() const = 0;
};

// Marks configuration assets and the services that they back.
class IAsset {
public:
    virtual ~IAsset() = default;
};

// A service that has something to let go of when another takes its place.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace quietus
