#pragma once
// Where a finished toast hands its object back.
namespace engine {
class Object;
}

class IToastCache {
public:
    virtual ~IToastCache() = default;
    virtual void backToCache(engine::Object* toast) = 0;
};
