#pragma once

namespace quietus {

class Gunguy;

// A gunguy's burst: his spine twists along the curve in his data while shots leave at even intervals.
//
// The shots are timed on the burst's own clock, so that they keep in step with its end: with four shots to a burst, a
// fifth falls due just as the burst is over, and must not leave. Frame times seldom add up to a round figure (as
// floats, 120 frames of 1/60 s come to a hair under 2 s), so the clock sums them in double and a time counts as reached
// a hair early.
class SweepingBurst {
public:
    // The sweep starts that many degrees to his right, or to his left if his data reverses it.
    SweepingBurst(Gunguy& gunguy, float seconds, float startAngle);

    // Back to the start of the burst. The time since his last shot runs on.
    void Rewind();
    // The frame's step, which drains his bar. True when the burst is over, and ready to be played again.
    bool Advance();
    // The late step: twists the spine out of its animated pose by that weight (0..1), and fires when a shot is due.
    void AimAndFire(float weight);
    void ReleaseSpine() const;

private:
    Gunguy& _gunguy;
    float _timeToShooting;
    float _startAngle;
    float _shootingDelay;               // seconds from one shot to the next
    double _currentShootingTimer = 0.0; // seconds into the burst
    double _nextShotAt;                 // seconds into the burst; before its start if a burst was cut short
};

} // namespace quietus
