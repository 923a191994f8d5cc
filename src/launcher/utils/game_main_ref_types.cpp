#include "launcher/utils/game_main_ref_types.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "app_client/attribute_meta_data_cache.h"
#include "async_ui/ui_view_context_manager.h"
#include "base/event.h"
#include "base/json.h"
#include "base/task.h"
#include "common/messaging/pub_sub_system.h"
#include "common/reflection/enum_helper.h"
#include "common/sync/sync_dictionary.h"
#include "common/sync/sync_indexer.h"
#include "common/sync/sync_list.h"
#include "common/text/array_extensions.h"
#include "launcher/common/head_frame_setting.h"
#include "launcher/resources/resource_loader.h"
#include "platform/engine/assets.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"

namespace Wallkeep {

using AsyncUIManager::IUIView;
using AsyncUIManager::UIViewContextManager;
using GameMain::GameMainRefTypes;
using GameMain::HeadFrameSetting;
using GameMain::IntEnum;
using GameMain::ResourceLoader;

/// Stands for any object that is held by reference.
using AnyObject = std::shared_ptr<void>;
using SyncItem = GameMainRefTypes::SyncObject;

void GameMainRefTypes::DoStart() {
    PubSubSystem::Publish(*this);
}

// Events, searches and tasks, over each kind of scalar.
#define WALLKEEP_INSTANTIATE(T)                                       \
    template class Event<T>;                                          \
    template class Event<T, AnyObject>;                               \
    template bool Common2::Contains(const std::vector<T>&, const T&); \
    template class Task<T>;                                           \
    template class TaskCompletionSource<T>
#define WALLKEEP_INSTANTIATE_VALUE(T) \
    WALLKEEP_INSTANTIATE(T);          \
    template class Event<AnyObject, T>

WALLKEEP_INSTANTIATE_VALUE(bool);
WALLKEEP_INSTANTIATE_VALUE(std::int8_t);
WALLKEEP_INSTANTIATE_VALUE(std::uint8_t);
WALLKEEP_INSTANTIATE_VALUE(std::int16_t);
WALLKEEP_INSTANTIATE_VALUE(std::uint16_t);
WALLKEEP_INSTANTIATE_VALUE(std::int32_t);
WALLKEEP_INSTANTIATE_VALUE(std::uint32_t);
WALLKEEP_INSTANTIATE_VALUE(std::int64_t);
WALLKEEP_INSTANTIATE_VALUE(std::uint64_t);
WALLKEEP_INSTANTIATE_VALUE(float);
WALLKEEP_INSTANTIATE_VALUE(double);
WALLKEEP_INSTANTIATE_VALUE(IntEnum);
WALLKEEP_INSTANTIATE(AnyObject);

#undef WALLKEEP_INSTANTIATE_VALUE
#undef WALLKEEP_INSTANTIATE

template class Event<Vector2>;
template class Event<IntEnum, IntEnum>;
template class Event<std::uint8_t, Vector3>;
template class Event<AnyObject, int, AnyObject>;
template class Event<AnyObject, int, AnyObject, AnyObject>;

template decltype(auto) Common2::First(std::vector<AnyObject>&);
template decltype(auto) Common2::Last(std::vector<AnyObject>&);
template decltype(auto) Common2::Last(std::vector<std::pair<int, AnyObject>>&);
template decltype(auto) Common2::Last(std::vector<std::pair<IntEnum, AnyObject>>&);

// Loading.
template class Task<Bytes>;
template class TaskCompletionSource<Bytes>;
template class Task<std::shared_ptr<Engine::IAssetHandle>>;
template class TaskCompletionSource<std::shared_ptr<Engine::IAssetHandle>>;

// NOLINTBEGIN(bugprone-macro-parentheses): a type cannot stand in parentheses.
#define WALLKEEP_INSTANTIATE_ASSET(T)        \
    template class Task<T*>;                 \
    template class TaskCompletionSource<T*>; \
    template ResourceLoader::HandleTask ResourceLoader::LoadAssetAsync<T>(std::string_view)
// NOLINTEND(bugprone-macro-parentheses)

WALLKEEP_INSTANTIATE_ASSET(Engine::AudioClip);
WALLKEEP_INSTANTIATE_ASSET(Engine::Sprite);
WALLKEEP_INSTANTIATE_ASSET(Engine::SpriteAtlas);

#undef WALLKEEP_INSTANTIATE_ASSET

// Collections and caches.
template class Common2::SyncDictionary<int, SyncItem>;
template class Common2::SyncDictionary<std::int64_t, SyncItem>;
template class Common2::SyncDictionary<std::string, SyncItem>;
template class Common2::SyncList<SyncItem>;
template class Common2::SyncIndexer<std::shared_ptr<SyncItem>>;
template class AppClient::AttributeMetaDataCache<AppClient::PlatformAttribute>;
template class AppClient::AttributeMetaDataCache<AppClient::PlatformAttribute, std::uint16_t>;

// Enumerations, JSON and messages.
template struct Common2::EnumHelper<IntEnum>;
template std::optional<IntEnum> ParseEnum(std::string_view, bool);
template GameMainRefTypes::A FromJson(std::string_view, const ReadOptions&);
template HeadFrameSetting FromJson(std::string_view, const ReadOptions&);
template Json ToJson(const GameMainRefTypes::A&);
template Json ToJson(const HeadFrameSetting&);
template void Common2::PubSubSystem::Subscribe(Callback<void(const AnyObject&)>);
template void Common2::PubSubSystem::Unsubscribe(Callback<void(const AnyObject&)>);

// Views and scene objects.
template std::shared_ptr<AsyncUIManager::IUIViewContext> UIViewContextManager::Open<IUIView>(
    const std::string&, ViewOpenCallback<IUIView>, ViewOpenCallback<IUIView>);
template GameMainRefTypes* Engine::SceneObject::GetComponentInChildren(bool) const;
template std::vector<GameMainRefTypes*> Engine::SceneObject::GetComponentsInChildren(bool) const;
template GameMainRefTypes* Engine::SceneObject::GetComponentInParent() const;

} // namespace Wallkeep
