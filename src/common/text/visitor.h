#pragma once

#include <concepts>

namespace Wallkeep::inline Common2 {

/// What a spatial walk reports its hits to. `Accept` takes the element, and the walk's context if
/// it has one, and returns false to stop the walk.
template <class Visitor, class Element, class... Context>
concept IVisitor = requires(Visitor& visitor, Element& element, Context&... context) {
    { visitor.Accept(element, context...) } -> std::same_as<bool>;
};

/// A visitor of pairs.
template <class Visitor, class Element1, class Element2>
concept IVisitor2 = IVisitor<Visitor, Element1, Element2>;

} // namespace Wallkeep::inline Common2
