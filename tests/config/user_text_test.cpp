/*
 * Renders UserText values to English and compares them against a table. Numbered markers are
 * filled once each, wherever they stand, and markers inside an argument or without an argument are
 * left as they are. The table also covers nested texts, plural forms chosen by n (the second form
 * for 1, the first for 0), lists joined with commas and "and", runs of three or more numbers
 * written as ranges, and sentences that skip empty texts.
 */
#include "config/user_text.h"

#include <gtest/gtest.h>

namespace kestro {
namespace {

struct EnglishCase {
    const char* name;
    UserText text;
    const char* english;
};

TEST(UserText, EnglishPutsEachArgumentInOnce) {
    const EnglishCase cases[] = {
        {"plain", UserText::verbatim("KD-0001 %1"), "KD-0001 %1"},
        {"numbered", KESTRO_TEXT("T", "%2 before %1").arg("a").arg(7), "7 before a"},
        {"argument holding a marker stays", KESTRO_TEXT("T", "%1 and %2").arg("%2").arg("b"),
         "%2 and b"},
        {"missing argument stays", KESTRO_TEXT("T", "%1 and %3").arg("a"), "a and %3"},
        {"nested", KESTRO_TEXT("T", "Open: %1.").arg(KESTRO_TEXT("T", "serial %1").arg("K")),
         "Open: serial K."},
        {"singular", KESTRO_TEXT_N("T", "%n reports lost", "%n report lost").n(1), "1 report lost"},
        {"plural", KESTRO_TEXT_N("T", "%n reports lost", "%n report lost").n(0), "0 reports lost"},
        {"percent kept", KESTRO_TEXT("T", "100% of %1").arg("x"), "100% of x"},
        {"list of one", listed({UserText::verbatim("a")}), "a"},
        {"list of two", listed({UserText::verbatim("a"), UserText::verbatim("b")}), "a and b"},
        {"list of three",
         listed({UserText::verbatim("a"), UserText::verbatim("b"), UserText::verbatim("c")}),
         "a, b and c"},
        {"runs of three or more as ranges", listed(numberRuns({2, 4, 5, 7, 8, 9, 128}, "B")),
         "B2, B4, B5, B7–B9 and B128"},
        {"sentences skip the empty",
         sentences({UserText::verbatim("A."), UserText{}, UserText::verbatim("B.")}), "A. B."},
    };
    for (const EnglishCase& c : cases)
        EXPECT_EQ(english(c.text), c.english) << c.name;
}

} // namespace
} // namespace kestro
