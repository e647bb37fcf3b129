#pragma once
// A named moment a stage's scripted animation reports ("boss-laugh"), which
// challenges and achievements may count. Stand-in: the map animation tool
// that fires them comes later; only the id is fixed.
#include <string>

struct ActionEvent {
    std::string eventId;
};
