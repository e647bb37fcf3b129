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

TEST(StringUtilsTest, UnsigningDecomposesAndDropsTheCombiningDiacriticalMarks) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"Đường Hoàng Ỷ", "Duong Hoang Y"},
        {"Tiếng Việt có dấu", "Tieng Viet co dau"},
        {"ñ ü ç é ÅNGSTRÖM ǖ ḗ ά", "n u c e ANGSTROM u e α"},
        {"\xE2\x84\xAB", "A"},              // the angstrom sign, by way of Å
        {"a\xCC\x81 e\xCC\x80\xCC\xA3", "a e"},  // already decomposed
        {"", ""},
        {"plain ASCII 123 !?", "plain ASCII 123 !?"},
        {"ẞ ß ø ł æ", "ẞ ß ø ł æ"},          // letters with no decomposition stay
        {"ǅ ﬁ ½", "ǅ ﬁ ½"},                  // compatibility forms are not form D
        {"日本 😀", "日本 😀"},
        // Marks outside the block stay, decomposed: か + the voiced mark; a Hangul syllable as its letters.
        {"が", "か\xE3\x82\x99"},
        {"한", "\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB"},
        // The marks that stay are put in canonical order (sheva, class 10, before etnahta, class 220).
        {"\xD7\x90\xD6\x91\xD6\xB0", "\xD7\x90\xD6\xB0\xD6\x91"},
        {"a\xD6\x91\xCC\x81\xD6\xB0", "a\xD6\xB0\xD6\x91"},
        // Broken bytes and overlong forms pass as they are.
        {"\xC3 x\xC0\x80 \xE1\xBA", "\xC3 x\xC0\x80 \xE1\xBA"},
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtils::convertToUnSign3(c.in), c.out) << c.in;
}
