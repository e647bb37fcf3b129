#pragma once
// An engine with its own assets folder, frames that resolve to named sprites
// without pictures, and a sprite target that records what it was shown.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/sprite_resolver.h"
#include "engine/app/application.h"
#include "engine/core/component.h"
#include "tests/support/engine_fixture.h"

namespace anim_test {

struct FakeTarget : engine::Cloneable<FakeTarget>, engine::ISpriteTarget {
    void SetSprite(engine::SpritePtr s) override {
        sprite = std::move(s);
        shown.push_back(sprite ? sprite->name : "<none>");
    }
    engine::SpritePtr GetSprite() const override { return sprite; }
    std::string current() const { return sprite ? sprite->name : ""; }
    engine::SpritePtr sprite;
    std::vector<std::string> shown;
};

class AnimTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        engine::AppConfig config;
        config.headless = true;
        config.dataDir = data_.path();
        config.assetsDir = assets_.path();
        engine::Application::ResetForTests();
        ASSERT_TRUE(engine::Application::Init(config));
        engine::SpriteResolver::Set([](std::string_view ref) {
            auto s = std::make_shared<engine::Sprite>();
            s->name = std::string(ref);
            return engine::SpritePtr(s);
        });
    }
    void WriteAsset(const std::string& rel, const std::string& text) {
        testing_support::WriteFile(assets_.File(rel), text);
    }
    // An object with a recording target and an animator on the given controller text.
    engine::Animator* Make(const std::string& json, FakeTarget** target = nullptr) {
        std::string error;
        auto controller = engine::AnimatorController::Parse(json, &error);
        EXPECT_TRUE(controller) << error;
        engine::Object* o = engine::Object::Create("hero");
        auto* t = o->AddComponent<FakeTarget>();
        if (target) *target = t;
        auto* a = o->AddComponent<engine::Animator>();
        a->SetController(controller);
        return a;
    }

    testing_support::TempDir assets_;
};

}  // namespace anim_test
