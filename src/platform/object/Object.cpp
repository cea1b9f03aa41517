/*
 * Backs the life note with a counted block that the object and every copy of the note share, so
 * expiry reaches them all at once.
 */
#include "platform/object/Object.h"

namespace quietus {

void Life::Release() noexcept {
    if (--_block->holders == 0) {
        delete _block;
    }
}

Object::~Object() {
    Expire();
}

const Life& Object::GetLife() const {
    // An object that has expired without a block gets none, and an empty note already reads as
    // null.
    if (!_life._block && !_expired) {
        _life._block = new Life::Block{const_cast<Object*>(this), 1};
    }
    return _life;
}

void Object::Expire() {
    _expired = true;
    if (_life._block) {
        _life._block->target = nullptr;
    }
}

} // namespace quietus
