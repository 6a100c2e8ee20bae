#include "cli/suggest.h"

#include <algorithm>
#include <numeric>

namespace kestro::cli {

namespace {

// Edits between a and b, a swap of neighbours counting as one (the optimal
// string alignment distance). Names are short; no library is worth it.
std::size_t editDistance(const std::string& a, const std::string& b) {
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    std::iota(d[0].begin(), d[0].end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

} // namespace

std::optional<std::string> nearestName(const std::string& word,
                                       const std::vector<std::string>& candidates) {
    // One slip in a short name, a few in a long one.
    const std::size_t nearEnough = std::max<std::size_t>(1, word.size() / 3);
    std::optional<std::string> best;
    std::size_t bestDistance = nearEnough + 1;
    bool tied = false;
    for (const std::string& candidate : candidates) {
        const std::size_t distance = editDistance(word, candidate);
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
            tied = false;
        } else if (distance == bestDistance) {
            tied = true;
        }
    }
    return tied ? std::nullopt : best;
}

std::string didYouMean(const std::string& word, const std::vector<std::string>& candidates) {
    const std::optional<std::string> name = nearestName(word, candidates);
    return name ? " (did you mean '" + *name + "'?)" : "";
}

} // namespace kestro::cli
