#include "common/defines/entity_define_attribute.h"
#include "common/random/logic_random.h"
#include "common/random/random_extensions.h"
#include "fight_core/actors/actor.h"
#include "fight_core/buffs/buff.h"
#include "fight_core/buffs/buff_kinds.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/controllers/vector_text.h"
#include "fight_core/grids/rect_extensions.h"
#include "fight_core/navigation/navigation.h"
#include "fight_core/navigation/plot_info_manager.h"

namespace Wallkeep::AppCore {
namespace {

/// Its carrier jumps `Distance` away from the attacker, whatever its immunities.
class FallBackBuff final : public Buff {
protected:
    void DoAdded() override {
        if (!GetAttacker()) {
            return;
        }
        Node& node = GetActor().GetNode();
        const Vector3 away =
            (node.GetPosition() - GetAttacker()->GetNode().GetPosition()).Normalized();
        INavigation& navigation =
            Require(GetFightController().GetNavigation(), "The fight's navigation");
        node.SetPosition(navigation.GetPlotInfoManager().ClampPosition(
            node.GetPosition() + away * GetDefine().Distance, /*forceHeight=*/false));
    }
};

/// Its carrier jumps by `Offset`.
class TransferBuff final : public Buff {
protected:
    void DoAdded() override {
        GetActor().Transfer(GetActor().GetNode().GetPosition() + GetDefine().Offset);
    }
};

/// Its carrier jumps to a random spot, but neither out of nor into the strip of depth `Distance`
/// along the near edge of the field.
class RandomTransferBuff final : public Buff {
protected:
    void DoAdded() override {
        Actor& carrier = GetActor();
        const Rect border = GetFightController().HitBorder;
        const float zMin = border.GetYMin() + GetDefine().Distance;
        if (carrier.GetNode().GetPosition().Z <= zMin) {
            return;
        }
        const float radius = carrier.GetRadius();
        Random& random = LogicRandom::Instance();
        const float x =
            RandomExtensions::Next(random, border.GetXMin() + radius, border.GetXMax() - radius);
        const float z = RandomExtensions::Next(random, zMin + radius, border.GetYMax() - radius);
        carrier.Transfer({x, 0.0f, z});
    }
};

/// When its carrier is killed, a "SplitActor" is born "SplitOffset" away. The carrier needs a
/// `DiedTime` or `IsDelayDestroy`, or the buff is gone before the kill is announced.
class SplitBuff final : public Buff {
protected:
    void DoAdded() override {
        Watch(GetActor().OnKilledBy,
              [this](Actor& carrier, Actor&, const DamageSource&) { Split(carrier); });
    }

private:
    void Split(const Actor& carrier) const {
        const std::vector<StringParam>& params = GetDefine().StringParams;
        const Vector3 offset = ToVector3(GetValueByName(params, "SplitOffset"));
        ISingleFightController& fight = GetFightController();
        Actor* split = fight.AddActor(GetValueByName(params, "SplitActor"), carrier.GetUnion(),
                                      carrier.GetParent());
        if (!split) {
            return;
        }
        split->GetNode().SetPosition(RectExtensions::ClampPoint(
            fight.HitBorder, carrier.GetNode().GetPosition() + offset, 0.0f));
        split->GetNode().SetDirection(carrier.GetNode().GetDirection());
        split->ApplyAdditionalEffectData(carrier);
        split->Born();
    }
};

} // namespace

void RegisterPlacingBuffs(TypeModule& types) {
    types.Add<FallBackBuff, Buff>("AppCore.Buffs.FallBackBuff");
    types.Add<TransferBuff, Buff>("AppCore.Buffs.TransferBuff");
    types.Add<RandomTransferBuff, Buff>("AppCore.Buffs.RandomTransferBuff");
    types.Add<SplitBuff, Buff>("AppCore.Buffs.SplitBuff")
        .With(ParamNamesAttribute{.StringNames = {"SplitActor"},
                                  .StringForms = {{"SplitOffset", &IsVector3Text, NotAVector}}});
}

} // namespace Wallkeep::AppCore
