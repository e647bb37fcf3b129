/*
 * Runs an action later as a task on the given component, or on a shared runner object made on
 * demand.
 */
#include "music/delay_utils.h"

#include <utility>

#include "engine/core/world.h"
#include "foundation/resource_utils.h"

namespace {

// Hosts the delayed calls of one scene; it goes with its scene.
class DelayRunner : public engine::Component {};

engine::Handle<DelayRunner> runner;

engine::Component* SceneHost() {
    // A runner from another scene, or one being destroyed, is not reused, since its tasks would
    // end with it.
    if (!runner || runner->object()->sceneId() != engine::World::activeSceneId() || runner->object()->IsDestroying())
        runner = engine::Handle<DelayRunner>(engine::Object::Create("DelayUtils")->AddComponent<DelayRunner>());
    return runner.get();
}

}  // namespace

engine::TaskHandle DelayUtils::WaitThenInvoke(float seconds, std::function<void()> action, engine::Component* host) {
    if (!host) host = SceneHost();
    return host->StartTask(ResourceUtils::InvokeAfterSeconds(seconds, std::move(action)));
}
