#pragma once
// Named sorting layers in a settable drawing order, bottom to top.
// "Default" always exists and is first until an order says otherwise.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
public:
    static constexpr int kDefaultId = 0;

    // Sets the order bottom to top. "Default" goes first when it is not listed;
    // known layers that are not listed keep their relative order after the listed ones.
    static void SetOrder(const std::vector<std::string>& bottomToTop);
    static std::vector<std::string> Order();

    // The id of a layer by name. A name not in the order is added on top of it,
    // with one warning (a typo should not vanish silently).
    static int IdOf(std::string_view name);
    // The id of a layer already known, or -1.
    static int Find(std::string_view name);
    static const std::string& NameOf(int id);
    // Position in the drawing order (0 draws first); ids stay valid across SetOrder.
    static int Rank(int id);

    // Back to "Default" alone (shutdown and tests).
    static void Reset();
};

}  // namespace engine
