#include "config/user_text.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace kestro {

namespace {

bool sameWords(const char* a, const char* b) {
    return a == b || (a != nullptr && b != nullptr && std::string_view(a) == b);
}

} // namespace

bool UserText::operator==(const UserText& other) const {
    return sameWords(context, other.context) && sameWords(source, other.source) &&
           sameWords(singular, other.singular) && count == other.count && plain == other.plain &&
           decimalFigure == other.decimalFigure && args == other.args;
}

UserText UserText::verbatim(std::string text) {
    UserText shown;
    shown.plain = std::move(text);
    return shown;
}

UserText UserText::decimal(std::string figure) {
    UserText shown = verbatim(std::move(figure));
    shown.decimalFigure = true;
    return shown;
}

UserText UserText::marked(const char* context, const char* source, const char* singular) {
    UserText text;
    text.context = context;
    text.source = source;
    text.singular = singular;
    return text;
}

UserText& UserText::arg(UserText text) & {
    args.push_back(std::move(text));
    return *this;
}

UserText& UserText::arg(std::string text) & {
    return arg(verbatim(std::move(text)));
}

UserText& UserText::arg(long long number) & {
    return arg(std::to_string(number));
}

UserText& UserText::n(int number) & {
    count = number;
    return *this;
}

UserText&& UserText::arg(UserText text) && {
    return std::move(arg(std::move(text)));
}

UserText&& UserText::arg(std::string text) && {
    return std::move(arg(std::move(text)));
}

UserText&& UserText::arg(long long number) && {
    return std::move(arg(number));
}

UserText&& UserText::n(int number) && {
    return std::move(n(number));
}

std::string substituted(std::string_view pattern, int count, const std::vector<std::string>& args) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && next == 'n' && count >= 0) {
            text += std::to_string(count);
            ++i;
        } else if (pattern[i] == '%' && next >= '1' && next <= '9' &&
                   static_cast<std::size_t>(next - '1') < args.size()) {
            text += args[static_cast<std::size_t>(next - '1')];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string english(const UserText& text) {
    if (text.source == nullptr)
        return text.plain;
    std::vector<std::string> args;
    args.reserve(text.args.size());
    for (const UserText& arg : text.args)
        args.push_back(english(arg));
    const bool one = text.count == 1 && text.singular != nullptr;
    return substituted(one ? text.singular : text.source, text.count, args);
}

UserText listed(std::vector<UserText> items) {
    if (items.empty())
        return {};
    // From the end: the last two are joined by "and", each one before by a comma.
    UserText text = std::move(items.back());
    for (std::size_t i = items.size() - 1; i-- > 0;)
        text = (i + 2 == items.size() ? KESTRO_TEXT("List", "%1 and %2")
                                      : KESTRO_TEXT("List", "%1, %2"))
                   .arg(std::move(items[i]))
                   .arg(std::move(text));
    return text;
}

std::vector<UserText> numberRuns(const std::vector<int>& numbers, const std::string& prefix) {
    std::vector<UserText> items;
    for (std::size_t first = 0; first < numbers.size(); ++first) {
        std::size_t last = first;
        while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1)
            ++last;
        // Two in a row read better as two items than as a range.
        if (last == first + 1)
            last = first;
        const std::string from = prefix + std::to_string(numbers[first]);
        items.push_back(last == first ? UserText::verbatim(from)
                                      : KESTRO_TEXT("List", "%1–%2")
                                            .arg(from)
                                            .arg(prefix + std::to_string(numbers[last])));
        first = last;
    }
    return items;
}

int countOf(unsigned long long figure) {
    return static_cast<int>(std::min<unsigned long long>(figure, INT_MAX));
}

UserText sentences(const std::vector<UserText>& each) {
    UserText text;
    for (const UserText& sentence : each) {
        if (sentence.empty())
            continue;
        text = text.empty() ? sentence
                            : KESTRO_TEXT("List", "%1 %2").arg(std::move(text)).arg(sentence);
    }
    return text;
}

UserText quoted(std::string name) {
    return KESTRO_TEXT("List", "\u201C%1\u201D").arg(std::move(name));
}

} // namespace kestro
