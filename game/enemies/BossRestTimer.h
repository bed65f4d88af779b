#pragma once

namespace gloam {

// The rest of a boss or its assistant between attack sequences: it lasts a set time without hits, or a
// shorter one counted from the first hit taken while resting.
struct BossRestTimer {
    float _idleTimer = 0.0f;
    float _allowDamageTimer = 0.0f;
    bool _damageTakenThisTurn = false;

    // A frame while resting counts on the timer of this turn.
    void CountRest(float deltaTime) { (_damageTakenThisTurn ? _allowDamageTimer : _idleTimer) += deltaTime; }
    void ZeroTimers() {
        _idleTimer = 0.0f;
        _allowDamageTimer = 0.0f;
    }
    // The first hit of a turn starts the shorter count.
    void HitWhileResting() {
        if (_damageTakenThisTurn) return;
        _allowDamageTimer = 0.0f;
        _damageTakenThisTurn = true;
    }
    void NewTurn() {
        _damageTakenThisTurn = false;
        ZeroTimers();
    }
    bool Done(float idleWaitMaxTime, float allowDamageMaxTime) const {
        return _idleTimer > idleWaitMaxTime || _allowDamageTimer > allowDamageMaxTime;
    }
};

}  // namespace gloam
