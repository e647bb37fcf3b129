#include "foundation/string_utils.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Code points in a UTF-8 text (the rows below must hold 67 letters in all).
size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

TEST(StringUtilsTest, EveryLetterOfTheFoldingTableFoldsToItsBaseInBothCases) {
    struct Row {
        const char* lower;
        const char* upper;
        char base;
    };
    const Row rows[] = {
        {"áàảãạâấầẩẫậăắằẳẵặ", "ÁÀẢÃẠÂẤẦẨẪẬĂẮẰẲẴẶ", 'a'},
        {"đ", "Đ", 'd'},
        {"éèẻẽẹêếềểễệ", "ÉÈẺẼẸÊẾỀỂỄỆ", 'e'},
        {"íìỉĩị", "ÍÌỈĨỊ", 'i'},
        {"óòỏõọôốồổỗộơớờởỡợ", "ÓÒỎÕỌÔỐỒỔỖỘƠỚỜỞỠỢ", 'o'},
        {"úùủũụưứừửữự", "ÚÙỦŨỤƯỨỪỬỮỰ", 'u'},
        {"ýỳỷỹỵ", "ÝỲỶỸỴ", 'y'},
    };
    size_t letters = 0;
    for (const Row& row : rows) {
        const size_t n = CodePoints(row.lower);
        ASSERT_EQ(CodePoints(row.upper), n) << row.base;
        letters += n;
        EXPECT_EQ(StringUtils::ConvertStringToUnUnicode(row.lower), std::string(n, row.base));
        EXPECT_EQ(StringUtils::ConvertStringToUnUnicode(row.upper), std::string(n, static_cast<char>(row.base - 32)));
    }
    EXPECT_EQ(letters, 67u);
}

TEST(StringUtilsTest, FoldingKeepsEverythingOutsideTheTable) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"Đường Hoàng Ỷ", "Duong Hoang Y"},
        {"Người Ấy", "Nguoi Ay"},
        {"", ""},
        {"plain ASCII 123 !?", "plain ASCII 123 !?"},
        {"ẞ ñ ç ü ø ß", "ẞ ñ ç ü ø ß"},  // letters of other languages
        {"a\xCC\x81 e\xCC\x80", "a\xCC\x81 e\xCC\x80"},  // decomposed: a base letter and a combining mark
        {"日本 😀 á", "日本 😀 a"},
        {"\xC3 broken \xE1\xBA á", "\xC3 broken \xE1\xBA a"},  // cut sequences pass byte for byte
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtils::ConvertStringToUnUnicode(c.in), c.out) << c.in;
}

TEST(StringUtilsTest, NumbersAreRoundedAndGroupedByThree) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {0.4, "0"},
        {0.5, "1"},  // halves away from zero
        {2.5, "3"},
        {999, "999"},
        {999.5, "1,000"},
        {1000, "1,000"},
        {12345, "12,345"},
        {123456, "123,456"},
        {1234567.6, "1,234,568"},
        {-1234.5, "-1,235"},
        {1e15, "1,000,000,000,000,000"},
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtils::getNumberDot(c.value), c.text) << c.value;
}
