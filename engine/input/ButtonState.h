#pragma once
// One button's state across frames: held now, and whether it went down or up in
// the current frame. Changes between two Advance() calls become this frame's
// edges, so a press and release inside one frame still reads once as each.

namespace engine {

class ButtonState {
public:
    void Set(bool held) {
        if (held == held_) return;
        held_ = held;
        (held ? nextDown_ : nextUp_) = true;
    }
    /// Starts a frame: the changes since the last call become its edges.
    void Advance() {
        down_ = nextDown_, up_ = nextUp_;
        nextDown_ = nextUp_ = false;
    }
    bool Held() const { return held_; }
    bool Down() const { return down_; }
    bool Up() const { return up_; }
    /// Pressed and released again since the last Advance().
    bool Tapped() const { return nextDown_ && nextUp_ && !held_; }
    /// Went down since the last Advance(), so no frame has seen it held yet.
    bool PressedUnseen() const { return nextDown_ && held_; }

private:
    bool held_ = false;
    bool down_ = false, up_ = false;
    bool nextDown_ = false, nextUp_ = false;
};

}  // namespace engine
