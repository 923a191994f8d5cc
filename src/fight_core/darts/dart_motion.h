#pragma once

#include <optional>

#include "base/checks.h"
#include "common/pools/poolable_object.h"
#include "fight_core/fwd.h"
#include "platform/engine/vector3.h"

namespace Wallkeep::AppCore {

/// One leg of a dart's flight: it moves the dart's node by a step in each logic frame, and says
/// when it has arrived. The shapes are in dart_motions.h.
class DartMotion : public IPoolableObject {
public:
    virtual void DoInit(Dart& dart, Vector3 startPos, Vector3 destPos, float accSpeed);
    void Destroy();

    /// Accelerates and makes a step, unless the motion has arrived. The step may destroy the dart.
    void UpdateLogic();

    bool IsArrived() const { return _arrived; }
    Vector3 GetStartPos() const { return _startPos; }
    Vector3 GetDestPos() const { return _destPos; }
    void SetDestPos(Vector3 destPos);
    /// From the start to the destination; zero when they coincide.
    Vector3 GetDirection() const { return _direction; }

protected:
    /// What the owner's `DartSpeed` does to a motion that has lost speed.
    enum class Braking { KeepsFactor, NegatesFactor };

    virtual void DoUpdateLogic() = 0;
    virtual void DoDestPosChanged() {}
    void DoDestroy() override;

    /// Throws `NullReferenceException` once the motion is destroyed.
    Dart& GetDart() const { return Require(_dart, "The motion's dart"); }
    bool IsDestroyed() const { return _dart == nullptr; }
    const DartDefine& GetDefine() const;
    Node& GetNode() const;
    /// The owner's position, at the height of the start.
    Vector3 GetOwnerCenter() const;

    void Arrive() { _arrived = true; }
    /// The speed of this step. A motion that has braked to below 0 arrives, and has none.
    std::optional<float> TakeSpeed(Braking braking);
    /// After the owner's `DartSpeed` and the define's `MinSpeed`.
    float ScaleSpeed(float speed) const;
    /// To the destination, less the define's `AheadDistance`.
    float GetRemainingLength(Vector3 from) const;
    /// One frame's way at `speed`. A step that would pass `length` ends there, and arrives.
    float TakeStep(float speed, float length);
    /// The speed at which the node reaches `point` in one frame.
    float GetSpeedTo(Vector3 point) const;
    void AimAt(Vector3 point) const;
    void AimAndMove(Vector3 point, float speed) const;

private:
    void AlignWithRadius(Dart& dart, float oldRadius, float newRadius);

    Dart* _dart = nullptr;
    bool _arrived = false;
    Vector3 _startPos;
    Vector3 _destPos;
    Vector3 _direction;
    float _accSpeed = 0.0f;
    /// The speed gained so far.
    float _accSpeedDelta = 0.0f;
};

} // namespace Wallkeep::AppCore
