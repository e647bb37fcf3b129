#pragma once
// Native services on a desktop: links open in the browser where there is a
// display; the rest (and links, headless) become log lines.
#include <vector>

#include "engine/services/native_services.h"

namespace engine {

struct ScheduledNotification {
    std::string id, title, body;
    double delaySeconds = 0;
};

class DesktopNativeServices : public NativeServices {
public:
    bool OpenUrl(const std::string& url) override;
    void RequestReview() override;
    void Share(const std::string& text, const std::string& url = {}) override;
    bool ScheduleNotification(const std::string& id, const std::string& title, const std::string& body,
                              double delaySeconds) override;
    void CancelNotification(const std::string& id) override;
    void CancelAllNotifications() override;

    // In the order scheduled.
    const std::vector<ScheduledNotification>& scheduled() const { return scheduled_; }
    // The last link that was opened (or would have been, headless).
    const std::string& lastOpenedUrl() const { return lastOpened_; }

private:
    std::vector<ScheduledNotification> scheduled_;
    std::string lastOpened_;
};

}  // namespace engine
