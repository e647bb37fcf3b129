/*
 * Stores layers in two vectors indexed by id, one for names and one for positions in the drawing
 * order. Adding a layer appends to both, and SetOrder rewrites positions only, so renderers can
 * hold ids across reorderings. The ranks stay a permutation of 0 to n-1, which Order relies on
 * when it uses them as indices.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>

#include "engine/log/log.h"

namespace engine {

namespace {

struct LayerState {
    std::vector<std::string> names{"Default"};  // by id
    std::vector<int> rank{0};                   // by id
};

LayerState& L() {
    static LayerState s;
    return s;
}

int Add(std::string name) {
    auto& s = L();
    s.names.push_back(std::move(name));
    // The new rank is the old count, one above the highest in use, so the layer lands on top.
    s.rank.push_back(static_cast<int>(s.rank.size()));
    return static_cast<int>(s.names.size()) - 1;
}

}  // namespace

// With Default, A and B known as ids 0, 1 and 2, listing only B gives the id order 0, 2, 1, so the
// ranks by id become 0, 2, 1.
void SortingLayers::SetOrder(const std::vector<std::string>& bottomToTop) {
    std::vector<int> ids;
    auto push = [&](int id) {
        // A name listed twice keeps its first position; a second entry would leave a gap in the
        // ranks.
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    };
    if (std::find(bottomToTop.begin(), bottomToTop.end(), "Default") == bottomToTop.end()) push(kDefaultId);
    for (const auto& n : bottomToTop) {
        int id = Find(n);
        push(id >= 0 ? id : Add(n));
    }
    // Known layers left out keep their old relative order, above the listed ones.
    std::vector<int> rest;
    for (int id = 0; id < static_cast<int>(L().names.size()); ++id)
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) rest.push_back(id);
    // This reads the old ranks, so it has to finish before the loop below overwrites them.
    std::sort(rest.begin(), rest.end(), [](int a, int b) { return L().rank[a] < L().rank[b]; });
    ids.insert(ids.end(), rest.begin(), rest.end());
    for (size_t r = 0; r < ids.size(); ++r) L().rank[ids[r]] = static_cast<int>(r);
}

std::vector<std::string> SortingLayers::Order() {
    std::vector<std::string> out(L().names.size());
    for (size_t id = 0; id < L().names.size(); ++id) out[L().rank[id]] = L().names[id];
    return out;
}

int SortingLayers::Find(std::string_view name) {
    const auto& n = L().names;
    for (size_t i = 0; i < n.size(); ++i)
        if (n[i] == name) return static_cast<int>(i);
    return -1;
}

int SortingLayers::IdOf(std::string_view name) {
    int id = Find(name);
    if (id >= 0) return id;
    Log::Warning("Sorting layer '" + std::string(name) + "' is not in the order; it draws above the others");
    return Add(std::string(name));
}

const std::string& SortingLayers::NameOf(int id) {
    const auto& n = L().names;
    return id >= 0 && id < static_cast<int>(n.size()) ? n[id] : n[kDefaultId];
}

int SortingLayers::Rank(int id) {
    const auto& r = L().rank;
    // An unknown id sorts at the bottom position, whichever layer holds it.
    return id >= 0 && id < static_cast<int>(r.size()) ? r[id] : 0;
}

void SortingLayers::Reset() { L() = LayerState{}; }

}  // namespace engine
