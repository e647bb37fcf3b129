#pragma once
// Text helpers shared by song search and the score texts.
#include <string>
#include <string_view>

class StringUtils {
public:
    // Folds every Vietnamese letter of the search table (67 lower-case letters
    // and their upper-case forms) to its plain base letter, keeping the case:
    // "Đường Hoàng Ỷ" reads "Duong Hoang Y". Everything else, decomposed
    // letters and broken bytes included, passes unchanged.
    static std::string ConvertStringToUnUnicode(std::string_view text);

    // "{0:#,###0}": rounded to a whole number (halves away from zero), at least
    // one digit, groups of three split by commas: 1234567.6 gives "1,234,568".
    static std::string getNumberDot(double value);

    // Decomposes the text (Unicode form D), drops every mark of U+0300..U+036F,
    // then writes đ as d and Đ as D: "Tiếng Việt" reads "Tieng Viet", "ñ" reads
    // "n". What is left stays decomposed (a Hangul syllable comes back as its
    // letters). Broken bytes pass unchanged. Song search folds with
    // ConvertStringToUnUnicode instead.
    static std::string convertToUnSign3(std::string_view text);
};
