#pragma once
// A named group of characters (the boyfriends, the girlfriends, the opponents).
#include <memory>
#include <vector>

#include "foundation/character_resource_list.h"

struct CharacterResourceCollection {
    std::vector<std::shared_ptr<CharacterResource>> characterResources;

    // A view over the collection's own list.
    CharacterResourceList Resources() { return CharacterResourceList(&characterResources); }
};
