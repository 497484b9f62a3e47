#pragma once

#include "engine/Group.h"

#include <memory>
#include <optional>

class QImage;

namespace engine {

class ScreenCanvases;

enum class Effect { None, CrossFade, FromRight, SlideRight, Flip, ZoomOutIn };

/// Plays one change of scene above the scenes, takes all touches meanwhile, and then removes itself. What leaves is
/// only a still picture of it, so the scene itself is gone at once and cannot act from behind the scenes. What arrives
/// is drawn once into a picture too, and stays hidden until the end: moving and scaling pictures costs a frame far less
/// than painting a screen anew at each size.
class Transition : public Group {
public:
    /// Takes the picture of `leaving`, if anything leaves. Its pictures are drawn on `canvases`, and go back to them
    /// when it finishes.
    Transition(Effect effect, const Group* leaving, ScreenCanvases& canvases);
    ~Transition() override;

    void play(Group* arriving, Duration time);

    /// Jumps to the end.
    void finish();

private:
    class Still;

    [[nodiscard]] bool arePicturesMade();
    [[nodiscard]] int firstStep() const;
    [[nodiscard]] int lastWaitingStep() const;
    void prepareForArriving();
    [[nodiscard]] bool hasHalves() const;
    void takeArrivingPicture();
    void show(double progress);

    Effect effect_;
    ScreenCanvases& canvases_;
    Group* leaving_ = nullptr;
    Group* arrivingStill_ = nullptr;
    Still* leavingPicture_ = nullptr;
    Still* arrivingPicture_ = nullptr;
    std::unique_ptr<QImage> arrivingCanvas_;  ///< Made blank ahead of the arriving scene's picture.
    base::Handle<Group> arriving_;
    bool hasArriving_ = false;
    int steps_ = 0;
    bool werePicturesMade_ = false;    ///< At the step before.
    std::optional<double> startedAt_;  ///< The progress at which the motion started, once the arriving scene was ready.
};

}  // namespace engine
