/*
 * Collects activities in a queue and, on each Update, offers them to the handlers whose type list
 * names them. Update walks a snapshot, notes the ids it dealt with and erases those at the end, so
 * the rest stay queued for a later call. Handlers are borrowed raw pointers: registration compares
 * their ids, while the check during a dispatch compares addresses.
 */
#include "progress/activity/game_activity_center.h"

#include <algorithm>
#include <exception>
#include <set>
#include <typeinfo>

#include "engine/log/log.h"

namespace {
std::string TypeNameOfActivity(const GameActivity& activity) { return engine::TypeNameOf(typeid(activity)); }
std::string TypeNameOfHandler(const IActivityHandler& handler) { return engine::TypeNameOf(typeid(handler)); }
}  // namespace

void GameActivityCenter::Register(IActivityHandler* handler) {
    if (!handler) return;
    engine::Log::Info("REGISTER HANDLER: " + handler->Id());
    const bool existing = std::any_of(handlers_.begin(), handlers_.end(),
                                      [&](const IActivityHandler* h) { return h->Id() == handler->Id(); });
    if (existing) {
        engine::Log::Warning("Handler type: " + TypeNameOfHandler(*handler) + " is existing");
        return;
    }
    engine::Log::Info("REGISTER HANDLER: " + TypeNameOfHandler(*handler) + ", act: " + std::to_string(queue_.size()));
    handlers_.push_back(handler);
}

void GameActivityCenter::Unregister(IActivityHandler* handler) {
    if (!handler) return;
    const std::string id = handler->Id();
    engine::Log::Info("UNREGISTER HANDLER: " + id);
    // A new list: a dispatch walking the old one is not disturbed.
    std::vector<IActivityHandler*> kept;
    for (IActivityHandler* h : handlers_)
        if (h->Id() != id) kept.push_back(h);
    handlers_ = std::move(kept);
}

void GameActivityCenter::PushActivity(std::shared_ptr<GameActivity> activity) {
    if (!activity) return;
    // Only the queue is searched, so an id can be pushed again once its activity was erased.
    // During a dispatch the activity is still queued, and a handler pushing it back is refused.
    const bool queued = std::any_of(queue_.begin(), queue_.end(),
                                    [&](const auto& a) { return a->activityId == activity->activityId; });
    if (queued)
        engine::Log::Warning("Double activity: " + activity->activityId);
    else
        queue_.push_back(activity);
    engine::Log::Info("PushActivity, " + TypeNameOfActivity(*activity) +
                      ", handler: " + std::to_string(handlers_.size()));
}

bool GameActivityCenter::IsRegistered(const IActivityHandler* handler) const {
    return std::find(handlers_.begin(), handlers_.end(), handler) != handlers_.end();
}

void GameActivityCenter::Update() {
    // With no handler at all nothing is dispatched, and even activities that ask to be discarded
    // stay queued.
    if (queue_.empty() || handlers_.empty()) return;
    engine::Log::Info("CURRENT UNHANDLE ACTIVITY: " + std::to_string(queue_.size()));
    std::set<std::string> handled;
    // Handlers may push while this loop runs, which could reallocate queue_; the copy keeps the
    // iteration valid and leaves new arrivals for the next call.
    const auto batch = queue_;
    for (const auto& activity : batch) {
        const std::string type = TypeNameOfActivity(*activity);
        std::vector<IActivityHandler*> matching;
        for (IActivityHandler* h : handlers_)
            if (h->HandledActivities().CanHandle(type)) matching.push_back(h);
        // A discardable activity without takers falls through with an empty list: it is marked
        // handled and erased though nobody was called.
        if (matching.empty() && !activity->DiscardIfUnhandled()) continue;
        std::string names;
        for (const IActivityHandler* h : matching) names += (names.empty() ? "" : ", ") + TypeNameOfHandler(*h);
        engine::Log::Info("HANDLER: " + names);
        // Marked before the handlers run: whatever they do, none gets it twice.
        handled.insert(activity->activityId);
        for (IActivityHandler* h : matching) {
            // One that unregistered (or went) during this dispatch is not called.
            if (!IsRegistered(h)) continue;
            // Copied before the call, because the handler may be destroyed inside Handle and the
            // closing log line still needs its id.
            const std::string id = h->Id();
            engine::Log::Info("HANDLER: START " + id);
            // A failure stops neither the remaining handlers nor the removal: the activity counts
            // as handled and is not retried.
            try {
                h->Handle(activity);
            } catch (const std::exception& e) {
                engine::Log::Error("HANDLER: " + id + " failed: " + e.what());
            }
            engine::Log::Info("HANDLER: END " + id);
        }
    }
    engine::Log::Info("HANDLED: " + std::to_string(handled.size()));
    std::erase_if(queue_, [&](const auto& a) { return handled.count(a->activityId) > 0; });
}
