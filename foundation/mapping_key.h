#pragma once
// One advertisement unit mapping of the ad data record.
#include <string>

struct MappingKey {
    std::string key;
    std::string notKey;
    std::string mappingKey;
};
