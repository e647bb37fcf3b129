/*
 * Edits and walks a vector owned elsewhere, through a raw pointer that must outlive the view.
 */
#include "foundation/character_resource_list.h"

#include <algorithm>
#include <utility>

#include "engine/log/log.h"

const CharacterResourceList::Resources& CharacterResourceList::Empty() {
    // Static, so begin() and end() of a view without a list come from the same vector and compare
    // equal.
    static const Resources none;
    return none;
}

void CharacterResourceList::Add(std::shared_ptr<CharacterResource> resource) {
    if (!resources_) {
        engine::Log::Warning("No character list to add to");
        return;
    }
    if (!resource) return;
    // Null entries in the wrapped list are skipped, here and in Remove, before their id is read.
    const bool present = std::any_of(resources_->begin(), resources_->end(),
                                     [&](const auto& r) { return r && r->id == resource->id; });
    if (!present) resources_->push_back(std::move(resource));
}

bool CharacterResourceList::Remove(const std::string& resourceId) {
    if (!resources_) return false;
    auto it = std::find_if(resources_->begin(), resources_->end(),
                           [&](const auto& r) { return r && r->id == resourceId; });
    if (it == resources_->end()) return false;
    // Drops only the list's share; other holders of the pointer keep the resource alive.
    resources_->erase(it);
    return true;
}
