#pragma once

namespace quietus {

class Gunguy;

// A gunguy's burst: his spine twists along the curve in his data while shots leave at even intervals.
class SweepingBurst {
public:
    // The sweep starts that many degrees to his right, or to his left if his data reverses it.
    SweepingBurst(Gunguy& gunguy, float seconds, float startAngle);

    void Rewind() { _currentShootingTimer = 0.f; }
    // The frame's step, which drains his bar. True when the burst is over, and ready to be played again.
    bool Advance();
    // The late step: twists the spine out of its animated pose by that weight (0..1), and fires when a shot is due.
    void AimAndFire(float weight);
    void ReleaseSpine() const;

private:
    Gunguy& _gunguy;
    float _timeToShooting;
    float _startAngle;
    float _currentShootingTimer = 0.f; // seconds into the burst
    float _shootingTimer = 0.f;        // seconds since the last shot
};

} // namespace quietus
