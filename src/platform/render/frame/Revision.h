#pragma once

#include <cstdint>
#include <memory>

namespace quietus {

// Identifies a mesh or texture and counts its changes, so that `Graphics` can keep a copy on the GPU, refresh it and
// drop it without the original knowing of any GL context. A copied object is a new identity.
class Revision {
public:
    Revision() = default;
    Revision(const Revision& /*other*/) {}
    Revision& operator=(const Revision& other) {
        if (this != &other) {
            _count = std::make_shared<uint64_t>(1);
        }
        return *this;
    }
    ~Revision() = default;

    void Advance() { ++*_count; }
    uint64_t Count() const { return *_count; }
    // Unique among all that are still held, and expired once the object is gone.
    std::weak_ptr<const void> Identity() const { return _count; }

private:
    std::shared_ptr<uint64_t> _count = std::make_shared<uint64_t>(1);
};

} // namespace quietus
