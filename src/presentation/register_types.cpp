/*
 * Adds one module to the registry and puts the components into it, each under a string name and
 * with `Component` as its base.
 */
#include "presentation/register_types.h"

#include "base/type_registry.h"
#include "presentation/animation/gpu_vertex_anim_player.h"
#include "presentation/animation/legcy_animation_player.h"
#include "presentation/animation/playable_animator_player.h"
#include "presentation/effects/render_color.h"
#include "presentation/ground/plot_actor_body.h"
#include "presentation/health/monster_skin_render.h"
#include "presentation/health/sprite_render_hp_bar.h"
#include "presentation/scene/camera_controller.h"
#include "presentation/texts/draw_sprite_text_render_manager.h"
#include "presentation/texts/hint_text_3d.h"

namespace Wallkeep::Presentation {

void RegisterTypes(TypeRegistry& registry) {
    using Engine::Component;
    TypeModule& types = registry.AddModule("Presentation");
    // The string is the name under which a type is registered, and is independent of the C++ one.
    // Its prefix does not follow the namespace and differs between entries, so renaming or moving
    // a class must leave the string alone, or templates that use the old name no longer find it.
    types.Add<PlayableAnimatorPlayer, Component>("Fighting.PlayableAnimatorPlayer");
    types.Add<GPUVertexAnimPlayer, Component>("Fighting.GPUVertexAnimPlayer");
    types.Add<LegcyAnimationPlayer, Component>("Brightmoor.LegcyAnimationPlayer");
    // No header included above is named after this type or `GPUVertexAnimation`; both come in
    // through one of the others.
    types.Add<EmptyAnimPlayer, Component>("Fighting.EmptyAnimPlayer");
    types.Add<GPUVertexAnimation, Component>("VAT.GPUVertexAnimation");
    types.Add<RenderColor, Component>("Fighting.RenderColor");
    types.Add<MonsterSkinRender, Component>("Fighting.MonsterSkinRender");
    types.Add<SpriteRenderHPBar, Component>("Fighting.SpriteRenderHPBar");
    types.Add<HintText3D, Component>("Fighting.HintText3D");
    types.Add<DrawSpriteTextRenderManager, Component>(
        "SpriteTextRender.DrawSpriteTextRenderManager");
    types.Add<PlotActorBody, Component>("Fighting.PlotActorBody");
    types.Add<CameraController, Component>("Fighting.CameraController");
}

} // namespace Wallkeep::Presentation
