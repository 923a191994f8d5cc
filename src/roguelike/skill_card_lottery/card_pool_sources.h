#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "base/function_ref.h"
#include "roguelike/skill_card_lottery/card.h"

namespace Wallkeep::DuruderuzOdov {

void LogDuplicateCard(std::string_view poolName, const ICard& card);

/// The cards of one pool with their numbers of copies, in order of creation. A card that leaves is
/// destroyed as soon as no prize holds it.
template <class TCard>
class CardPoolSources {
public:
    struct Entry {
        std::shared_ptr<TCard> Card;
        int Count = 0;
    };

    explicit CardPoolSources(std::string name) : _name(std::move(name)) {}
    CardPoolSources(const CardPoolSources&) = delete;
    CardPoolSources& operator=(const CardPoolSources&) = delete;

    /// By card id.
    const std::map<std::int64_t, Entry>& GetSources() const { return _sources; }
    /// Expires with this object, which its cards may outlive.
    std::weak_ptr<const void> GetLifetime() const { return _lifetime; }

    /// A card that is here already gets the new count, after an error line.
    void Add(std::shared_ptr<TCard> card, int count) {
        Entry& entry = _sources[card->GetId()];
        if (entry.Card) {
            LogDuplicateCard(_name, *card);
        }
        entry = {std::move(card), count};
    }

    /// Takes one copy. An absent card is ignored.
    void Remove(const TCard& card) {
        const auto found = _sources.find(card.GetId());
        if (found == _sources.end()) {
            return;
        }
        if (found->second.Count > 1) {
            --found->second.Count;
        } else {
            _sources.erase(found);
        }
    }

    void RemoveAll(FunctionRef<bool(const TCard& card, int count)> predicate) {
        std::erase_if(_sources, [&](const auto& source) {
            return predicate(*source.second.Card, source.second.Count);
        });
    }

    /// Lets the cards go in their order.
    void Clean() {
        while (!_sources.empty()) {
            _sources.erase(_sources.begin());
        }
    }

private:
    const std::string _name;
    const std::shared_ptr<const void> _lifetime = std::make_shared<char>();
    std::map<std::int64_t, Entry> _sources;
};

} // namespace Wallkeep::DuruderuzOdov
