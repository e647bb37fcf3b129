#pragma once
// A record the online services send or keep as JSON text. There is no field
// reflection here, so each record lists its own fields, in declaration order,
// one member per field named after it.
#include "engine/resources/resources.h"

class IJsonRecord {
public:
    virtual ~IJsonRecord() = default;
    virtual engine::Json ToJsonObject() const = 0;
};
