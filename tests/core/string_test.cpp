/*
 * Checks that ZO_String owns its text, keeps null apart from the empty string, and copes with
 * sources that lie in its own buffer. Results go through expect_text, which compares both the text
 * and the length.
 */
#include <zorel/core/string.h>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr char const* null = nullptr;

void expect_text(ZO_String const& string, char const* text)
{
    EXPECT_STREQ(string.text(), text);
    // A null string has the length -1, an empty one 0.
    EXPECT_EQ(string.length(), text ? int(std::string(text).size()) : -1);
}

TEST(String, CopiesAreDeepAndKeepNullApartFromEmpty)
{
    char const* const texts[] = {null, "", "ab", "cd", "longer"};
    for (char const* before : texts)
        for (char const* after : texts) {
            ZO_String const source(after);
            ZO_String from_string(before), from_text(before);
            // Comparing pointers is enough here, since both come from the same array of five
            // different texts.
            EXPECT_EQ(from_string == source, before == after);
            from_string = source;
            from_text.copy(after);
            expect_text(from_string, after);
            expect_text(from_text, after);
            EXPECT_TRUE(!after || from_string.text() != source.text());
        }
}

TEST(String, ReusesItsBufferForAStringOfTheSameLength)
{
    ZO_String string("abc");
    char const* const buffer = string.text();
    // Copying a string onto itself must leave text and buffer alone.
    string.copy(string);
    string.copy(ZO_String("xyz"));
    EXPECT_EQ(string.text(), buffer);
    expect_text(string, "xyz");
}

TEST(String, SumsAreNullOnlyWhenBothSidesAre)
{
    struct {
        char const *a, *b, *sum;
    } const cases[] = {{null, null, null}, {null, "", ""},     {"", null, ""},
                       {"ab", null, "ab"}, {null, "cd", "cd"}, {"ab", "cd", "abcd"}};
    for (auto const& [a, b, sum] : cases) {
        expect_text(ZO_String(a) + ZO_String(b), sum);
        expect_text(a + ZO_String(b), sum);
        expect_text(ZO_String(a) + b, sum);
    }
}

TEST(String, TakesItsOwnTextAsASource)
{
    ZO_String string("the first half and the second");
    // "the first half and the " has 23 characters, so the source is the tail "second" of the very
    // buffer that is being replaced. It must be read before that buffer is freed or overwritten.
    string.copy(string.text() + 23);
    expect_text(string, "second");
    string.concatenate(string);
    expect_text(string, "secondsecond");
    // In "secondsecond" the offset 9 is three characters into the second word, which leaves "ond".
    string.Format("<%s>", string.text() + 9);
    expect_text(string, "<ond>");
}

TEST(String, FormatsLikePrintfAndCutsWhatIsTooLong)
{
    ZO_String string;
    EXPECT_EQ(string.Format("%d-%s", 7, "x"), 3);
    expect_text(string, "7-x");
    EXPECT_EQ(string.Format(ZO_String("%.1f%%"), 2.5f), 4);
    expect_text(string, "2.5%");
    EXPECT_EQ(string.Format(ZO_String("")), 0);
    expect_text(string, "");
    // A null format makes the string null, whereas the empty format above makes it empty; both
    // return 0.
    EXPECT_EQ(string.Format(ZO_String()), 0);
    expect_text(string, null);
    // The result is the length that was kept, 4095, not the 9000 that snprintf would report.
    EXPECT_EQ(string.Format("%s", std::string(9000, 'x').c_str()), 4095);
    expect_text(string, std::string(4095, 'x').c_str());
}

} // namespace
