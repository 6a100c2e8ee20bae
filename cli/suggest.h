// "did you mean …" for a mistyped command or setting name.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kestro::cli {

// The candidate nearest to word (by letters added, dropped, changed or
// swapped), when it is near enough and no other is as near: a guess between
// two names would mislead more than none.
std::optional<std::string> nearestName(const std::string& word,
                                       const std::vector<std::string>& candidates);

// " (did you mean 'show'?)", or nothing.
std::string didYouMean(const std::string& word, const std::vector<std::string>& candidates);

} // namespace kestro::cli
