#pragma once
// A notice panel shown only to players in the countries the remote list names.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class NoticeContactAdmin : public engine::Component {
public:
    engine::Handle<engine::Object> bg;

    // Whether the code is one of the comma-separated codes: exact, case and blanks counted.
    static bool IsListed(std::string_view code, std::string_view list);
    // The lookup's answer.
    void OnCountry(bool ok, const std::string& code);

    void Start() override;
};
