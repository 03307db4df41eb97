#pragma once
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "toolkit/Mouse.h"

namespace cg {

struct InputEvent;

// A touch screen seen as the mouse a small child needs: one finger is the pointer, every other
// finger is nothing, and a hand is nothing at all.
//
// - The first finger down, while no other is, becomes the pointer. Its press is held back for a
//   moment (kSettleMs): the contacts of a palm or a hand land within it, and a hand must fill
//   nothing. Then it presses where it landed and draws on to where it has moved since, so a
//   quick stroke loses nothing; a tap shorter than that presses and lets go at once.
// - While it is down, further fingers do nothing: no jump, no line to them.
// - Three or more fingers down at once are a hand: nothing is pressed, or a press in progress
//   is let go outside the scene (no click, no line), until every finger is lifted.
// - A finger lifted takes the pointer out of the scene, so no button stays lit under it.
// - A finger the desktop takes for a gesture of its own never says that it left (SDL does not
//   pass Wayland's cancel on): after a second without any touch, fingers still counted as down
//   are forgotten, so the book does not stay deaf to the next tap.
//
// It turns touches into the mouse events the window handles; the window asks when the held-back
// press is due.
class TouchPointer {
public:
    static constexpr std::uint64_t kSettleMs = 60;
    static constexpr std::size_t kHand = 3;
    static constexpr std::uint64_t kForgetAfterMs = 1000;

    enum class Phase { Down, Move, Up };

    // Mouse events for one touch, in scene coordinates.
    std::vector<InputEvent> Touch(Phase phase, std::int64_t finger, float x, float y, std::uint64_t nowMs);
    // The held-back press, when its moment has come.
    std::vector<InputEvent> Due(std::uint64_t nowMs);
    std::optional<std::uint64_t> DueMs() const;

private:
    enum class State { Idle, Settling, Pressing, Ignoring };

    void Press(std::vector<InputEvent>& out);

    State state_ = State::Idle;
    std::set<std::int64_t> down_;
    std::int64_t pointer_ = 0;
    float startX_ = 0, startY_ = 0, x_ = 0, y_ = 0;
    std::uint64_t landedMs_ = 0;
    std::uint64_t lastTouchMs_ = 0;
};

}  // namespace cg
