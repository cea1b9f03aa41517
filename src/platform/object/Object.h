#pragma once

#include <cstdint>
#include <utility>

namespace quietus {

class Object;

// A shared note of whether one object still exists. Only `Object`, `Ref` and `Owner` deal in these.
class Life {
public:
    Life() = default;
    Life(const Life& other) noexcept : _block(other._block) {
        if (_block) {
            ++_block->holders;
        }
    }
    Life(Life&& other) noexcept : _block(std::exchange(other._block, nullptr)) {}
    Life& operator=(Life other) noexcept {
        std::swap(_block, other._block);
        return *this;
    }
    ~Life() {
        if (_block) {
            Release();
        }
    }

    // The object, or null once it is gone.
    Object* Target() const { return _block ? _block->target : nullptr; }

private:
    friend class Object;

    struct Block {
        Object* target;
        std::uint32_t holders;
    };

    void Release() noexcept;

    Block* _block = nullptr;
};

// The base of everything that a `Ref` can point at or a callback can belong to: nodes, components, assets and plain
// services. Interfaces do not derive from it; the classes that implement them do. A copy is a different object.
class Object {
public:
    Object() = default;
    Object(const Object&) noexcept {}
    Object& operator=(const Object&) noexcept { return *this; }
    virtual ~Object();

    // False from the moment a node or component is destroyed, although its memory lasts until the frame ends.
    bool IsAlive() const { return !_expired; }

    const Life& GetLife() const;

protected:
    // Makes every `Ref` to this object read as null.
    void Expire();

private:
    mutable Life _life;
    bool _expired = false;
};

} // namespace quietus
