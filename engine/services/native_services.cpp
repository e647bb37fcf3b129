/*
 * Decides which web links may open and holds the one services object the game talks to, a desktop
 * one until another is set.
 */
#include "engine/services/native_services.h"

#include <cctype>

#include "engine/services/desktop_native_services.h"
#include "engine/services/service_slot.h"

namespace engine {

namespace {
ServiceSlot<NativeServices>& Slot() {
    static ServiceSlot<NativeServices> slot([] { return std::make_unique<DesktopNativeServices>(); });
    return slot;
}
}  // namespace

bool NativeServices::IsOpenableUrl(std::string_view url, std::string* why) {
    auto fail = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (url.empty()) return fail("the link is empty");
    // Bytes are read as unsigned so that UTF-8 bytes above 0x7f pass; as signed chars they would
    // be negative and count as control characters.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return fail("spaces and control characters are not allowed in a link");
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return fail("the link has no scheme");
    std::string scheme;
    for (char c : url.substr(0, colon)) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https") return fail("only http and https links open");
    std::string_view rest = url.substr(colon + 1);
    if (rest.substr(0, 2) != "//") return fail("the link has no host");
    rest.remove_prefix(2);
    // Without a slash, query or fragment, end is npos and substr takes all that is left.
    const size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    // User info ends at the last '@': 'me@:80' leaves ':80', which has a port but no host and is
    // refused below.
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    if (authority.empty() || authority.front() == ':') return fail("the link has no host");
    return true;
}

NativeServices& NativeServices::Get() { return Slot().Get(); }
void NativeServices::Set(std::unique_ptr<NativeServices> services) { Slot().Set(std::move(services)); }
NativeServices* NativeServices::Current() { return Slot().Peek(); }

}  // namespace engine
