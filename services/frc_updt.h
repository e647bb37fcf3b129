#pragma once
// The forced-update check, made each time the mode list opens: the backend
// asks for a new version by answering the banner request of the slot
// "FrcUpdt" with an entry for this game. The notice then covers the screen
// until the scene ends, and a tap opens the entry's link (http and https only).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "services/banner_data.h"
#include "services/gs_rest_api.h"

class FrcUpdt : public engine::Component {
public:
    static constexpr const char* kSlotId = "FrcUpdt";
    static constexpr const char* kNotice = "Please download new version!!!";

    // The last entry list received, shared by every check.
    static inline std::vector<BannerData> listBanner;
    static inline engine::Handle<FrcUpdt> live;

    bool shown = false;
    // The link the notice opens, once shown.
    std::string url;
    HttpRequestRunner runner;

    void Awake() override;
    // The reply's text, as the backend gave it.
    void OnReply(const std::string& text);

private:
    void BuildScreen(const BannerData& entry);
};
