#pragma once
// Text helpers shared by the song lists.
#include <string>
#include <string_view>

class StringUtils {
public:
    // Folds the Vietnamese letters (a, d, e, i, o, u, y with their marks, in
    // lower and upper case) to their plain letters, so a search for "duong"
    // finds "Đường". Every other character, and letters written as a base
    // letter plus a combining mark, pass unchanged.
    static std::string ConvertStringToUnUnicode(std::string_view text);
};
