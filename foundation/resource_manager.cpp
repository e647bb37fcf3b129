/*
 * Searches and edits the flat list of characters, whose entries may be null.
 */
#include "foundation/resource_manager.h"

#include <algorithm>
#include <utility>

#include "engine/log/log.h"

bool ResourceManager::IsExisted(const std::string& characterId) const {
    return std::any_of(allCharacters.begin(), allCharacters.end(),
                       [&](const auto& r) { return r && r->id == characterId; });
}

void ResourceManager::AddCharacter(std::shared_ptr<CharacterResource> resource) {
    allCharacters.push_back(std::move(resource));
}

bool ResourceManager::RemoveNullResources(const std::vector<std::shared_ptr<CharacterResource>>& resources) {
    for (size_t i = 0; i < resources.size(); ++i) {
        // The search starts afresh each time because erasing invalidates the iterator. Only the
        // number of elements in resources matters, not what they are: three elements remove the
        // first three null entries.
        auto it = std::find(allCharacters.begin(), allCharacters.end(), nullptr);
        if (it == allCharacters.end()) {
            engine::Log::Error("No more absent characters to remove");
            return false;
        }
        allCharacters.erase(it);
    }
    return true;
}
