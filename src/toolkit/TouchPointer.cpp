#include "toolkit/TouchPointer.h"

#include "toolkit/Platform.h"

namespace cg {
namespace {

InputEvent Mouse(InputEvent::Type type, float x, float y, MouseButtons held = {}) {
    InputEvent event;
    event.type = type;
    event.x = x;
    event.y = y;
    event.button = MouseButton::Left;
    event.buttons = held;
    return event;
}

constexpr MouseButtons kLeftHeld{MouseButton::Left};

// Outside the scene: nobody's control, so a release there clicks nothing and a move there lights
// nothing.
constexpr float kNowhere = -1;

void LetGoNowhere(std::vector<InputEvent>& out) {
    out.push_back(Mouse(InputEvent::Type::MouseUp, kNowhere, kNowhere));
    out.push_back(Mouse(InputEvent::Type::MouseMove, kNowhere, kNowhere));
}

}  // namespace

void TouchPointer::Press(std::vector<InputEvent>& out) {
    out.push_back(Mouse(InputEvent::Type::MouseMove, startX_, startY_));
    out.push_back(Mouse(InputEvent::Type::MouseDown, startX_, startY_));
    if (x_ != startX_ || y_ != startY_) out.push_back(Mouse(InputEvent::Type::MouseMove, x_, y_, kLeftHeld));
    state_ = State::Pressing;
}

std::vector<InputEvent> TouchPointer::Touch(Phase phase, std::int64_t finger, float x, float y, std::uint64_t nowMs) {
    std::vector<InputEvent> out = Due(nowMs);
    if (phase == Phase::Down && !down_.empty() && nowMs >= lastTouchMs_ + kForgetAfterMs) {
        if (state_ == State::Pressing) LetGoNowhere(out);
        down_.clear();
        state_ = State::Idle;
    }
    lastTouchMs_ = nowMs;
    switch (phase) {
        case Phase::Down:
            if (!down_.insert(finger).second) break;
            if (down_.size() == 1) {
                state_ = State::Settling;
                pointer_ = finger;
                startX_ = x_ = x;
                startY_ = y_ = y;
                landedMs_ = nowMs;
            } else if (down_.size() >= kHand && state_ != State::Ignoring) {
                if (state_ == State::Pressing) LetGoNowhere(out);
                state_ = State::Ignoring;
            }
            break;
        case Phase::Move:
            if (finger != pointer_ || down_.count(finger) == 0) break;
            x_ = x;
            y_ = y;
            if (state_ == State::Pressing) out.push_back(Mouse(InputEvent::Type::MouseMove, x, y, kLeftHeld));
            break;
        case Phase::Up:
            if (down_.erase(finger) == 0) break;
            if (finger == pointer_ && state_ != State::Ignoring) {
                if (state_ == State::Settling) Press(out);  // a tap quicker than the settling
                out.push_back(Mouse(InputEvent::Type::MouseUp, x, y));
                out.push_back(Mouse(InputEvent::Type::MouseMove, kNowhere, kNowhere));
                state_ = State::Ignoring;
            }
            if (down_.empty()) state_ = State::Idle;
            break;
    }
    return out;
}

std::optional<std::uint64_t> TouchPointer::DueMs() const {
    if (state_ != State::Settling) return std::nullopt;
    return landedMs_ + kSettleMs;
}

std::vector<InputEvent> TouchPointer::Due(std::uint64_t nowMs) {
    std::vector<InputEvent> out;
    if (state_ == State::Settling && nowMs >= landedMs_ + kSettleMs) Press(out);
    return out;
}

}  // namespace cg
