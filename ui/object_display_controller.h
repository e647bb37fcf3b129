#pragma once
// Shows or hides a group: itself and one list of objects together, another
// list the other way round.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class ObjectDisplayController : public engine::Component {
public:
    std::vector<engine::Handle<engine::Object>> listObjectsEnable;
    std::vector<engine::Handle<engine::Object>> listObjectsDisable;

    void Show() { Apply(true); }
    void Hide() { Apply(false); }

private:
    void Apply(bool shown) {
        object()->SetActive(shown);
        for (auto& o : listObjectsEnable)
            if (engine::Object* obj = o.get()) obj->SetActive(shown);
        for (auto& o : listObjectsDisable)
            if (engine::Object* obj = o.get()) obj->SetActive(!shown);
    }
};
