#pragma once
// A list of character ids kept with a scene; nothing more.
#include <string>
#include <vector>

#include "engine/core/component.h"

class CharacterSelectionController : public engine::Component {
public:
    std::vector<std::string> charcterList;
};
