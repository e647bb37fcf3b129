#pragma once
// The registry of every character and of the three groups the select screens show.
#include <memory>
#include <string>
#include <vector>

#include "foundation/character_resource_collection.h"

struct ResourceManager {
    std::vector<std::shared_ptr<CharacterResource>> allCharacters;
    std::shared_ptr<CharacterResourceCollection> boyfriends;
    std::shared_ptr<CharacterResourceCollection> girlfriends;
    std::shared_ptr<CharacterResourceCollection> opponents;

    // An absent group gives an empty view.
    CharacterResourceList Boyfriends() const { return View(boyfriends); }
    CharacterResourceList Girlfriends() const { return View(girlfriends); }
    CharacterResourceList Opponents() const { return View(opponents); }
    bool HasBoyfriends() const { return boyfriends != nullptr; }
    bool HasGirlfriends() const { return girlfriends != nullptr; }
    bool HasOpponents() const { return opponents != nullptr; }

    bool IsExisted(const std::string& characterId) const;
    void AddCharacter(std::shared_ptr<CharacterResource> resource);
    // Removes one absent entry of allCharacters per element of resources. False (with a
    // log line) when there are fewer absent entries than that; the ones found are gone.
    bool RemoveNullResources(const std::vector<std::shared_ptr<CharacterResource>>& resources);

private:
    static CharacterResourceList View(const std::shared_ptr<CharacterResourceCollection>& group) {
        return CharacterResourceList(group ? &group->characterResources : nullptr);
    }
};
