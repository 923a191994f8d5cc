#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <utility>

#include "base/exception.h"

namespace Wallkeep::inline Common2 {

/// Which part of a container's elements a `VersionedView` shows.
enum class ElementPart { Whole, Key, Value };

/// A live, read-only view of a standard container whose owner counts its changes. A walk throws
/// `InvalidOperationException` at its next step once the count has moved.
template <class Container, ElementPart Part = ElementPart::Whole>
class VersionedView {
    using Position = typename Container::const_iterator;

    static decltype(auto) Read(Position position) {
        if constexpr (Part == ElementPart::Key) {
            return (position->first);
        } else if constexpr (Part == ElementPart::Value) {
            return (position->second);
        } else {
            return *position;
        }
    }

public:
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using reference = decltype(Read(Position()));
        using value_type = std::remove_cvref_t<reference>;
        using pointer = const value_type*;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        iterator(Position position, const std::uint64_t& version)
            : _position(position), _version(&version), _expectedVersion(version) {}

        reference operator*() const {
            CheckUnchanged();
            return Read(_position);
        }
        pointer operator->() const { return &**this; }

        iterator& operator++() {
            CheckUnchanged();
            ++_position;
            return *this;
        }
        iterator operator++(int) {
            const iterator before = *this;
            ++*this;
            return before;
        }

        bool operator==(const iterator& other) const { return _position == other._position; }

    private:
        void CheckUnchanged() const {
            if (*_version != _expectedVersion) {
                throw InvalidOperationException("The collection was changed during the walk.");
            }
        }

        Position _position{};
        const std::uint64_t* _version = nullptr;
        std::uint64_t _expectedVersion = 0;
    };
    using const_iterator = iterator;
    using value_type = typename iterator::value_type;

    VersionedView(const Container& container, const std::uint64_t& version)
        : _container(&container), _version(&version) {}

    iterator begin() const { return {_container->begin(), *_version}; }
    iterator end() const { return {_container->end(), *_version}; }
    std::size_t size() const { return _container->size(); }

private:
    const Container* _container;
    const std::uint64_t* _version;
};

} // namespace Wallkeep::inline Common2
