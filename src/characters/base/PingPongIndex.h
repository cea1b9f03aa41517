#pragma once

namespace quietus {

// Goes through a path's points there and back: 0, 1, ... last, ... 1, 0, 1, ... With one point it stays on it.
class PingPongIndex {
public:
    int Value() const { return _index; }

    void Advance(int pointsAmount) {
        if (pointsAmount < 2) {
            return;
        }
        if (_index + _step < 0 || _index + _step >= pointsAmount) {
            _step = -_step;
        }
        _index += _step;
    }

private:
    int _index = 0;
    int _step = 1;
};

} // namespace quietus
