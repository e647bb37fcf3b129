#include "services/coroutiner.h"

#include <utility>

#include "engine/core/object.h"
#include "foundation/coroutiner_instance.h"

engine::TaskHandle Coroutiner::Start(engine::Task task) {
    engine::Object* holder = engine::Object::Create("Coroutiner");
    return holder->AddComponent<CoroutinerInstance>()->ProcessWork(std::move(task));
}
