#pragma once

#include <memory>
#include <utility>

#include "common/core/singleton.h"
#include "common/reflection/attribute_helper.h"

namespace Wallkeep::AppClient {

/// Marks a class as a platform type.
struct PlatformAttribute {};

/// The application's prepared list of the types that carry one attribute, with any data of theirs.
template <class... Data>
class IAttributeMetaDataProvider {
public:
    virtual ~IAttributeMetaDataProvider() = default;

    virtual void Foreach(FunctionRef<bool(const TypeInfo& type, Data... data)> visit) = 0;
};

/// Hands out the types that carry a `TAttribute` without a scan; none until it has a provider.
template <class TAttribute, class... Data>
class AttributeMetaDataCache final : public IAttributeMetaDataCache<TAttribute, Data...>,
                                     public Singleton<AttributeMetaDataCache<TAttribute, Data...>> {
public:
    void SetProvider(std::shared_ptr<IAttributeMetaDataProvider<Data...>> provider) {
        _provider = std::move(provider);
    }

    void Foreach(FunctionRef<bool(const TypeInfo& type, Data... data)> visit) override {
        if (const auto provider = _provider) {
            provider->Foreach(visit);
        }
    }

private:
    std::shared_ptr<IAttributeMetaDataProvider<Data...>> _provider;
};

} // namespace Wallkeep::AppClient
