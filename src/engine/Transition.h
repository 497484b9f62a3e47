#pragma once

#include "engine/Group.h"

namespace engine {

enum class Effect { None, CrossFade, FromRight, SlideRight, Flip, ZoomOutIn };

/// Plays one change of scene above the scenes, takes all touches meanwhile, and then removes itself. What leaves is
/// only a still picture of it, so the scene itself is gone at once and cannot act from behind the scenes.
class Transition : public Group {
public:
    /// Takes the picture of `leaving`, if anything leaves.
    Transition(Effect effect, const Group* leaving);

    void play(Group* arriving, Duration time);

    /// Jumps to the end.
    void finish();

private:
    void show(double progress);

    Effect effect_;
    Group* leaving_ = nullptr;
    base::Handle<Group> arriving_;
};

}  // namespace engine
