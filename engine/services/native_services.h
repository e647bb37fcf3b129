#pragma once
// What a phone's system offers a game (links, the store's rating prompt,
// sharing, local notifications), behind a small interface.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class NativeServices {
public:
    virtual ~NativeServices() = default;

    // Opens a web link in the browser. False when the link is refused or could not open.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual void RequestReview() = 0;
    virtual void Share(const std::string& text, const std::string& url = {}) = 0;
    // A local notification after the delay; an id scheduled again moves. False for a bad id.
    virtual bool ScheduleNotification(const std::string& id, const std::string& title, const std::string& body,
                                      double delaySeconds) = 0;
    virtual void CancelNotification(const std::string& id) = 0;
    virtual void CancelAllNotifications() = 0;

    // Only http and https links with a host open; the reason otherwise.
    static bool IsOpenableUrl(std::string_view url, std::string* why = nullptr);

    // The services in use: our desktop stand-in unless real ones were set.
    static NativeServices& Get();
    // Null goes back to the stand-in on next use.
    static void Set(std::unique_ptr<NativeServices> services);
    static NativeServices* Current();
};

}  // namespace engine
