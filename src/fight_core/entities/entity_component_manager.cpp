/*
 * Keeps the table from full class names to component types that `EntityView::AttachComponents`
 * searches. `Stop` has to empty it before another `Start`, because adding a name that is already
 * listed throws.
 */
#include "fight_core/entities/entity_component_manager.h"

#include "app_client/attribute_meta_data_cache.h"
#include "fight_core/entities/entity_component.h"

namespace Wallkeep::AppCore {

void EntityComponentManager::Start() {
    AppClient::AttributeMetaDataCache<EntityComponentAttribute>::Instance().Foreach(
        [this](const TypeInfo& type) {
            _fullNameTypes.Add(type.GetFullName(), &type);
            return true;
        });
}

void EntityComponentManager::Stop() {
    _fullNameTypes.Clear();
}

const TypeInfo* EntityComponentManager::GetTypeByFullName(std::string_view fullName) const {
    return _fullNameTypes.GetValueOrDefault(fullName);
}

} // namespace Wallkeep::AppCore
