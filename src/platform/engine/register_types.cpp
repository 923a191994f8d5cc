/*
 * Enters the engine's components in the type registry, all in one module and each under a text
 * name with the module's prefix. Those names are what templates refer to, so they are independent
 * of the C++ class names: renaming a class needs no change to templates, but changing a string
 * here does.
 */
#include "platform/engine/register_types.h"

#include "base/type_registry.h"
#include "platform/engine/animation_graph.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/camera.h"
#include "platform/engine/clip_player.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/physics.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/trail_renderer.h"
#include "platform/engine/ui.h"

namespace Wallkeep::Engine {

void RegisterTypes(TypeRegistry& registry) {
    TypeModule& types = registry.AddModule("Engine");
    types.Add<ClipPlayer, Component>("Engine.ClipPlayer");
    types.Add<LineRenderer, Component>("Engine.LineRenderer");
    types.Add<BoxCollider, Component>("Engine.BoxCollider");
    types.Add<TrailRenderer, Component>("Engine.TrailRenderer");
    // This class, the sprite renderer and the text mesh derive from `Renderer`, yet are registered
    // with `Component` as their base. `Renderer` itself gets no entry, so templates can't name it
    // through this module.
    types.Add<MeshRenderer, Component>("Engine.MeshRenderer");
    types.Add<SpriteRenderer, Component>("Engine.SpriteRenderer");
    types.Add<TextMesh, Component>("Engine.TextMesh");
    types.Add<Animator, Component>("Engine.Animator");
    types.Add<Camera, Component>("Engine.Camera");
    types.Add<AudioSource, Component>("Engine.AudioSource");
    types.Add<RectTransform, Component>("Engine.RectTransform");
    types.Add<CanvasScaler, Component>("Engine.CanvasScaler");
    types.Add<Image, Component>("Engine.Image");
    types.Add<Text, Component>("Engine.Text");
    types.Add<Shadow, Component>("Engine.Shadow");
    types.Add<Outline, Component>("Engine.Outline");
    types.Add<Slider, Component>("Engine.Slider");
    types.Add<Button, Component>("Engine.Button");
    types.Add<Toggle, Component>("Engine.Toggle");
    types.Add<InputField, Component>("Engine.InputField");
}

} // namespace Wallkeep::Engine
