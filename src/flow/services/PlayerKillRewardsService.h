#pragma once

namespace quietus {

// A tally of points.
class PlayerKillRewardsService {
public:
    void ResetCount() { _currentPoints = 0; }
    void IncreasePoints(int amount) { _currentPoints += amount; }
    int Calculate() const { return _currentPoints; }

private:
    int _currentPoints = 0;
};

} // namespace quietus
