/*
 * Checks links and notification ids before acting on them, then opens links through SDL, or only
 * logs them in a headless run. Scheduled notifications are recorded in a list that holds one entry
 * per id, which cancelling takes out again.
 */
#include "engine/services/desktop_native_services.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "engine/app/application.h"
#include "engine/log/log.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {
// A refused link may hold anything; the log gets a printable copy.
std::string Printable(std::string_view s) {
    std::string out;
    // Read as unsigned, so bytes from 0x80 up do not look like negative control characters and
    // UTF-8 passes unchanged. A line break becomes '?', which keeps the copy on one log line.
    for (unsigned char c : s) out += (c < 0x20 || c == 0x7f) ? '?' : static_cast<char>(c);
    return out;
}
}  // namespace

bool DesktopNativeServices::OpenUrl(const std::string& url) {
    std::string why;
    if (!IsOpenableUrl(url, &why)) {
        Log::Warning("Refused to open the link '" + Printable(url) + "': " + why);
        return false;
    }
    // A refused link has returned above, so it leaves the earlier value in place.
    lastOpened_ = url;
    if (Application::isHeadless()) {
        Log::Info("Would open the link " + url);
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("The link " + url + " could not be opened: " + SDL_GetError());
        return false;
    }
    Log::Info("Opened the link " + url);
    return true;
}

void DesktopNativeServices::RequestReview() { Log::Info("Rating prompt: the player would be asked to rate the game"); }

void DesktopNativeServices::Share(const std::string& text, const std::string& url) {
    Log::Info("Share: " + text + (url.empty() ? "" : " " + url));
}

bool DesktopNativeServices::ScheduleNotification(const std::string& id, const std::string& title,
                                                 const std::string& body, double delaySeconds) {
    std::string why;
    if (!Resources::IsValidId(id, &why)) {
        Log::Warning("Notification refused, bad id '" + Printable(id) + "': " + why);
        return false;
    }
    // The same id again moves the notification.
    std::erase_if(scheduled_, [&](auto& n) { return n.id == id; });
    const double delay = std::max(0.0, delaySeconds);
    // A negative delay has become 0. The entry goes to the end, so scheduling a, b and then a
    // again leaves b, a.
    scheduled_.push_back({id, title, body, delay});
    char when[32];
    // Rounded for the log line only: a delay of 90.4 reads "90" there, while the list keeps 90.4.
    std::snprintf(when, sizeof when, "%.0f", delay);
    Log::Info("Notification '" + id + "' scheduled in " + when + " s: " + title);
    return true;
}

void DesktopNativeServices::CancelNotification(const std::string& id) {
    auto it = std::find_if(scheduled_.begin(), scheduled_.end(), [&](auto& n) { return n.id == id; });
    // An unknown id is ignored without a log line.
    if (it == scheduled_.end()) return;
    scheduled_.erase(it);
    Log::Info("Notification '" + id + "' cancelled");
}

void DesktopNativeServices::CancelAllNotifications() {
    // Logged before the clear, while the count is still there to read.
    Log::Info("All notifications cancelled (" + std::to_string(scheduled_.size()) + ")");
    scheduled_.clear();
}

}  // namespace engine
