#pragma once
// On a tap line: two groups of its pictures whose drawing order the duel
// sets, so both lines' receptors sit over the notes of either half.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite_renderer.h"

class TapAreaController : public engine::Cloneable<TapAreaController> {
public:
    std::vector<engine::Handle<engine::SpriteRenderer>> sNotesLayer1;
    std::vector<engine::Handle<engine::SpriteRenderer>> sNotesLayer2;

    void OnCloned(const engine::CloneMap& map) override;
    void ChangeLayer1(int order);
    void ChangeLayer2(int order);
};
