#pragma once

#include <cstddef>

#include "fight_core/darts/dart_motion.h"
#include "platform/engine/rect.h"

namespace Wallkeep::AppCore {

/// Jumps to the destination.
class NoneDartMotion final : public DartMotion {
    void DoUpdateLogic() override;
};

/// Arrives where it began.
class StayAtStartDartMotion final : public DartMotion {
    void DoUpdateLogic() override;
};

/// Sits on the destination, and never arrives.
class RayDartMotion final : public DartMotion {
    void DoUpdateLogic() override;
};

/// Hovers over the owner, and never arrives.
class FollowDartMotion final : public DartMotion {
    void DoUpdateLogic() override;
};

/// Flies straight, and can bounce off the inside of the hit border.
class LineDartMotion final : public DartMotion {
    void DoUpdateLogic() override;

    Vector3 Bounce(const Rect& border, Vector3 direction, float step, float length);
};

/// Aims at the destination in every step and then pitches by a fixed angle about the world's x.
/// That makes an arc for a dart that flies forward, and a dip for one that flies back.
class Parabola1DartMotion final : public DartMotion {
    void DoUpdateLogic() override;
};

/// A throw over a peak of the define's `Height` that takes half the dart's duration. Without a
/// distance to cover, the dart rises for that long and then falls.
class Parabola2DartMotion final : public DartMotion {
public:
    void DoInit(Dart& dart, Vector3 startPos, Vector3 destPos, float accSpeed) override;

private:
    void DoUpdateLogic() override;
    void DoDestPosChanged() override;

    void StepAcross();
    void StepUpAndDown();

    // After x along the ground, the dart is `_a * x * x + _b * x` below its start.
    float _a = 0.0f;
    float _b = 0.0f;
    Vector3 _directionH;
    float _distanceH = 0.0f;
    float _speedH = 0.0f;
    float _offsetH = 0.0f;
    float _speedV = 0.0f;
    float _offsetV = 0.0f;
    bool _rising = true;
};

/// A curve whose parameter is the share of the straight distance that the speed has covered. That
/// is not clamped, so the last step overshoots the destination.
class BezierDartMotion : public DartMotion {
public:
    void DoInit(Dart& dart, Vector3 startPos, Vector3 destPos, float accSpeed) override;

protected:
    virtual Vector3 GetPoint(float t) const = 0;

    /// The point at `share` of the straight way, pushed out by the define's offset of that index.
    Vector3 GetControlPoint(std::size_t index, float share) const;

private:
    void DoUpdateLogic() final;

    float _distance = 0.0f;
};

class BezierN2DartMotion final : public BezierDartMotion {
    Vector3 GetPoint(float t) const override;
};

class BezierN3DartMotion final : public BezierDartMotion {
    Vector3 GetPoint(float t) const override;
};

/// Circles the owner, and never arrives.
class SurroundDartMotion : public DartMotion {
public:
    void DoInit(Dart& dart, Vector3 startPos, Vector3 destPos, float accSpeed) override;

protected:
    virtual Vector3 GetCenter() const { return GetOwnerCenter(); }

private:
    void DoUpdateLogic() final;

    float _radius = 0.0f;
    /// From the centre to the dart. Its turns, and their rounding, accumulate.
    Vector3 _spoke;
};

/// Circles the place where the owner was when the leg began.
class SurroundStayDartMotion final : public SurroundDartMotion {
public:
    void DoInit(Dart& dart, Vector3 startPos, Vector3 destPos, float accSpeed) override;

private:
    Vector3 GetCenter() const override { return _centerPos; }

    Vector3 _centerPos;
};

} // namespace Wallkeep::AppCore
