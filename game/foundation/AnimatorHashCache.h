/*
 * Turns the animator names shared across the game into integer hashes at compile time, so callers
 * pass or compare an int instead of hashing text on each use. The values are plain constants with
 * no state and no set-up order, and they can be compared with a state's short-name hash, as
 * AnimatorExtensions::IsPlayingState does. Only the quoted text decides a hash: renaming a
 * constant changes nothing at run time, while editing its text breaks the match with controllers
 * that use the old name.
 */
#pragma once

#include "engine/animation/AnimatorHash.h"

namespace gloam {

// The animation parameter and state names shared by the game's controllers, hashed once. Controllers made
// for the game must use exactly these names.
struct AnimatorHashCache {
    static constexpr int ANIMATOR_OPEN = engine::HashAnimatorName("Open");
    static constexpr int ANIMATOR_CLOSE = engine::HashAnimatorName("Close");
    // The text is IdleOpened although the constant ends in IDLE_OPEN; the controller's state has
    // to match the text.
    static constexpr int ANIMATOR_IDLE_OPEN = engine::HashAnimatorName("IdleOpened");
    static constexpr int ANIMATOR_IDLE_CLOSED = engine::HashAnimatorName("IdleClosed");
    static constexpr int ANIMATOR_SHOW = engine::HashAnimatorName("Show");
    static constexpr int ANIMATOR_HIDE = engine::HashAnimatorName("Hide");
    static constexpr int ANIMATOR_SPAWN = engine::HashAnimatorName("Spawn");
    static constexpr int ANIMATOR_DESTROY = engine::HashAnimatorName("Destroy");
    static constexpr int ANIMATOR_LOCK = engine::HashAnimatorName("Lock");
    static constexpr int ANIMATOR_UNLOCK = engine::HashAnimatorName("Unlock");
    static constexpr int ANIMATOR_DEFAULT = engine::HashAnimatorName("Default");
    static constexpr int ANIMATOR_SHINE = engine::HashAnimatorName("Shine");
    static constexpr int ANIMATOR_SHAKE = engine::HashAnimatorName("Shake");
    static constexpr int ANIMATOR_BREAK = engine::HashAnimatorName("Break");
    static constexpr int ANIMATOR_ACTIVATE = engine::HashAnimatorName("Activate");
    static constexpr int ANIMATOR_DEACTIVATE = engine::HashAnimatorName("Deactivate");
    static constexpr int ANIMATOR_IDLE_ACTIVATED = engine::HashAnimatorName("IdleActivated");
    static constexpr int ANIMATOR_IDLE_DEACTIVATED = engine::HashAnimatorName("IdleDeactivated");
    static constexpr int ANIMATOR_CANCEL_ATTACK_TRIGGER = engine::HashAnimatorName("CancelAttack");
    static constexpr int ANIMATOR_TAKE_DAMAGE = engine::HashAnimatorName("TakeDamage");
    static constexpr int ANIMATOR_DEATH = engine::HashAnimatorName("Death");
    // The hashed spelling is IsInterruptible, which differs from the constant's own spelling.
    static constexpr int ANIMATOR_IS_INTERRUPTABLE = engine::HashAnimatorName("IsInterruptible");
    static constexpr int ANIMATOR_SHIELDED = engine::HashAnimatorName("Shielded");
    static constexpr int ANIMATOR_MOVE_SPEED = engine::HashAnimatorName("MoveSpeed");
    // The text to match here is HasMovementInput, not a form of the constant's name.
    static constexpr int ANIMATOR_PC_MOVE_INPUT = engine::HashAnimatorName("HasMovementInput");
    static constexpr int ANIMATOR_JUMP_START = engine::HashAnimatorName("JumpStart");
    static constexpr int ANIMATOR_JUMP_END = engine::HashAnimatorName("JumpEnd");
};

}  // namespace gloam
