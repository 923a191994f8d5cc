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

/// Orders cards by id, and so in order of creation. Takes cards and their owning pointers alike.
struct CardComparer {
    using is_transparent = void;

    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        return IdOf(a) < IdOf(b);
    }

private:
    static std::int64_t IdOf(const ICard& card) { return card.GetId(); }
    template <class TCard>
    static std::int64_t IdOf(const std::shared_ptr<TCard>& card) {
        return card->GetId();
    }
};

/// The cards of one pool with their numbers of copies, in order of creation. A card that leaves is
/// destroyed as soon as no prize holds it.
template <class TCard>
class CardPoolSources {
public:
    using Sources = std::map<std::shared_ptr<TCard>, int, CardComparer>;

    explicit CardPoolSources(std::string name) : _name(std::move(name)) {}
    CardPoolSources(const CardPoolSources&) = delete;
    CardPoolSources& operator=(const CardPoolSources&) = delete;

    /// Each card with its number of copies.
    const Sources& GetSources() const { return _sources; }
    /// Expires with this object, which its cards may outlive.
    std::weak_ptr<const void> GetLifetime() const { return _lifetime; }

    /// A card that is here already gets the new count, after an error line.
    void Add(std::shared_ptr<TCard> card, int count) {
        if (const auto found = _sources.find(*card); found != _sources.end()) {
            _sources.erase(found);
            LogDuplicateCard(_name, *card);
        }
        _sources.emplace(std::move(card), count);
    }

    /// Takes one copy. An absent card is ignored.
    void Remove(const TCard& card) {
        const auto found = _sources.find(card);
        if (found == _sources.end()) {
            return;
        }
        if (found->second > 1) {
            --found->second;
        } else {
            _sources.erase(found);
        }
    }

    void RemoveAll(FunctionRef<bool(const TCard& card, int count)> predicate) {
        std::erase_if(_sources,
                      [&](const auto& source) { return predicate(*source.first, source.second); });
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
    Sources _sources;
};

} // namespace Wallkeep::DuruderuzOdov
