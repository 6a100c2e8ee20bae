// A sentence a user sees or hears, as config/ words it: its English source
// with numbered arguments. The window shows it in the user's language;
// kestroctl prints the English, which scripts read. Texts are marked with
// KESTRO_TEXT and KESTRO_TEXT_N, which lupdate is told to collect.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestro {

struct UserText {
    // Translation context and English source; %1 … %9 stand for args and
    // %n for count. Without a source the text is `plain`, shown as it
    // stands: a serial, a path, what the system said.
    const char* context = nullptr;
    const char* source = nullptr;
    // The English for a count of one, where the text has plural forms; it
    // also tells such texts apart for the translators.
    const char* singular = nullptr;
    int count = -1;
    std::string plain;
    // `plain` is a figure with a decimal point, which the window writes with
    // the separator of the user's language.
    bool decimalFigure = false;
    std::vector<UserText> args;

    static UserText verbatim(std::string text);
    static UserText decimal(std::string figure);
    // Through KESTRO_TEXT and KESTRO_TEXT_N, which lupdate finds.
    static UserText marked(const char* context, const char* source, const char* singular);

    UserText& arg(UserText text) &;
    UserText& arg(std::string text) &;
    UserText& arg(long long number) &;
    UserText& n(int number) &;
    UserText&& arg(UserText text) &&;
    UserText&& arg(std::string text) &&;
    UserText&& arg(long long number) &&;
    UserText&& n(int number) &&;

    bool empty() const { return source == nullptr && plain.empty(); }
    // The same words and arguments, told apart without rendering either:
    // the window asks at every tick whether a reason changed.
    bool operator==(const UserText& other) const;
};

// pattern with %n replaced by count and %1 … %9 by args, each in one pass,
// so that an argument holding "%2" stays as it is.
std::string substituted(std::string_view pattern, int count, const std::vector<std::string>& args);

// The text in English, arguments put in.
std::string english(const UserText& text);

// "a", "a and b", "a, b and c", as the user's language lists them.
UserText listed(std::vector<UserText> items);
// Numbers in ascending order as items of a list, each after prefix and a run
// of three or more as one range: {2, 4, 5, 6} with "B" gives "B2", "B4–B6".
std::vector<UserText> numberRuns(const std::vector<int>& numbers, const std::string& prefix = {});
// A figure as %n takes it: figures past an int's range count as its largest.
int countOf(unsigned long long figure);
// Whole sentences one after the other, empty ones left out.
UserText sentences(const std::vector<UserText>& each);
// A name as quoted in a sentence: “name” in English.
UserText quoted(std::string name);

} // namespace kestro

// lupdate takes these for QT_TRANSLATE_NOOP and QT_TRANSLATE_N_NOOP3.
#define KESTRO_TEXT(context, source) (::kestro::UserText::marked(context, source, nullptr))
#define KESTRO_TEXT_N(context, plural, singular)                                                   \
    (::kestro::UserText::marked(context, plural, singular))
