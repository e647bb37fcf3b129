#pragma once
// A view over a list of character resources: walking it, adding without
// doubles and removing by id all act on the wrapped list itself.
#include <memory>
#include <string>
#include <vector>

#include "foundation/character_resource.h"

class CharacterResourceList {
public:
    using Resources = std::vector<std::shared_ptr<CharacterResource>>;

    // Null wraps nothing: the view is empty and adds nothing.
    explicit CharacterResourceList(Resources* resources) : resources_(resources) {}

    // Adds unless a resource with the same id is already there.
    void Add(std::shared_ptr<CharacterResource> resource);
    // True when a resource with that id was removed (the first one).
    bool Remove(const std::string& resourceId);

    Resources::const_iterator begin() const { return resources_ ? resources_->cbegin() : Empty().cbegin(); }
    Resources::const_iterator end() const { return resources_ ? resources_->cend() : Empty().cend(); }
    size_t size() const { return resources_ ? resources_->size() : 0; }

private:
    static const Resources& Empty();
    Resources* resources_;
};
