#pragma once

#include <cstddef>
#include <deque>
#include <utility>

namespace quietus {

// A queue that forgets its oldest item when it would grow past its capacity. Iterates oldest first.
template <class T>
class FixedSizeQueue {
public:
    explicit FixedSizeQueue(std::size_t maxSize) : _maxSize(maxSize) {}

    void Enqueue(T item) {
        _items.push_back(std::move(item));
        if (_items.size() > _maxSize) {
            _items.pop_front();
        }
    }

    std::size_t Count() const { return _items.size(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::deque<T> _items;
    std::size_t _maxSize;
};

} // namespace quietus
