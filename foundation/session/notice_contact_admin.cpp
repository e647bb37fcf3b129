/*
 * Asks for the player's country once at start and switches the panel on when the answered code
 * stands in the configured list; on any other answer the panel keeps the state it had.
 */
#include "foundation/session/notice_contact_admin.h"

#include <algorithm>

#include "foundation/game_constants.h"
#include "services/geo_country.h"

bool NoticeContactAdmin::IsListed(std::string_view code, std::string_view list) {
    size_t begin = 0;
    while (begin <= list.size()) {
        const size_t end = std::min(list.find(',', begin), list.size());
        if (list.substr(begin, end - begin) == code) return true;
        // After the last entry this is size + 1, which ends the loop.
        begin = end + 1;
    }
    return false;
}

void NoticeContactAdmin::OnCountry(bool ok, const std::string& code) {
    // An empty code matches nothing, even an empty entry of the list.
    if (!ok || code.empty() || !IsListed(code, GameConstants::COUNTRY_NOTICE_CONTACT_ADMIN)) return;
    if (engine::Object* panel = bg.get()) panel->SetActive(true);
}

void NoticeContactAdmin::Start() {
    // The callback holds a handle, not this, so an answer that comes after the component is gone
    // does nothing.
    engine::Handle<NoticeContactAdmin> self(this);
    StartTask(GeoCountry::GetCurrentGeoCountry([self](bool ok, const std::string& code) {
        if (NoticeContactAdmin* notice = self.get()) notice->OnCountry(ok, code);
    }));
}
