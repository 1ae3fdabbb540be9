#include "model/item_matching.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace item_matching {
namespace {

// Texts at least this alike may be one item renamed; less alike ones pair only in place.
constexpr float alike_enough = 1.0f / 3;
// In a changed stretch of more old × new items than this, each old item is compared only with
// the new ones near its place, so that a file rewritten whole costs a pass, not a square.
constexpr std::size_t all_pairs_limit = 10'000;
constexpr std::size_t near = 4;

// Items [old_begin, old_end) of the list as it was against [new_begin, new_end) of the file.
struct Range {
    std::size_t old_begin = 0, old_end = 0, new_begin = 0, new_end = 0;
};

// The pairs of neighbouring letters of each text, with a space at each end and without case,
// each text's sorted, all in one buffer.
class LetterPairs {
public:
    void add(const QString &text)
    {
        const std::size_t begin = pairs.size();
        char16_t previous = u' ';
        for (const QChar c : text) {
            const char16_t unit = c.unicode();
            const char16_t folded =
                unit < 0x80 ? char16_t(unit >= u'A' && unit <= u'Z' ? unit | 0x20 : unit)
                            : char16_t(QChar::toCaseFolded(unit));
            pairs.push_back(std::uint32_t(previous) << 16 | folded);
            previous = folded;
        }
        pairs.push_back(std::uint32_t(previous) << 16 | u' ');
        std::sort(pairs.begin() + std::ptrdiff_t(begin), pairs.end());
        starts.push_back(pairs.size());
    }

    // How alike texts a and b are, from 0 to 1: twice the pairs both hold over all they hold.
    float alike(std::size_t a, std::size_t b) const
    {
        auto x = pairs.begin() + std::ptrdiff_t(starts[a]);
        const auto x_end = pairs.begin() + std::ptrdiff_t(starts[a + 1]);
        auto y = pairs.begin() + std::ptrdiff_t(starts[b]);
        const auto y_end = pairs.begin() + std::ptrdiff_t(starts[b + 1]);
        const auto all = float((x_end - x) + (y_end - y));
        std::size_t both = 0;
        while (x != x_end && y != y_end) {
            if (*x < *y) {
                ++x;
            } else if (*y < *x) {
                ++y;
            } else {
                ++both, ++x, ++y;
            }
        }
        return 2.0f * float(both) / all;
    }

private:
    std::vector<std::uint32_t> pairs;
    std::vector<std::size_t> starts{0};
};

class Matcher {
public:
    Matcher(const std::vector<ItemRecord> &before, const std::vector<ItemRecord> &now);
    std::vector<std::size_t> take() { return std::move(of_new); }

private:
    int key_of(QHash<QString, int> &keys, const QString &text);
    void anchor_members();
    void diff(Range whole);
    void pair_moves();
    void pair_alike(const Range &stretch);
    void pair(std::size_t old_at, std::size_t new_at)
    {
        of_new[new_at] = old_at;
        old_taken[old_at] = true;
    }

    const std::vector<ItemRecord> &before;
    const std::vector<ItemRecord> &now;
    // Each text as a number, equal for equal texts.
    std::vector<int> old_keys, new_keys;
    // How often each text is found on each side of a range, kept zeroed between ranges.
    struct Count {
        int old_count = 0, new_count = 0;
        std::size_t old_at = 0;
    };
    std::vector<Count> counts;
    std::vector<std::size_t> of_new;
    std::vector<bool> old_taken;
    // What is left between the anchors, where items were changed, added or deleted.
    std::vector<Range> stretches;
};

Matcher::Matcher(const std::vector<ItemRecord> &before, const std::vector<ItemRecord> &now)
    : before(before)
    , now(now)
    , of_new(now.size(), none)
    , old_taken(before.size(), false)
{
    QHash<QString, int> keys;
    keys.reserve(qsizetype(before.size() + now.size()));
    old_keys.reserve(before.size());
    for (const ItemRecord &record : before)
        old_keys.push_back(key_of(keys, record.text));
    new_keys.reserve(now.size());
    for (const ItemRecord &record : now)
        new_keys.push_back(key_of(keys, record.text));
    counts.resize(std::size_t(keys.size()) + 1);

    anchor_members();
    pair_moves();
    for (const Range &stretch : stretches)
        pair_alike(stretch);
}

int Matcher::key_of(QHash<QString, int> &keys, const QString &text)
{
    int &key = keys[text];
    if (key == 0)
        key = int(keys.size());
    return key;
}

// A member that kept both its name and its text is the same item; the names rise down the file on
// both sides, so these anchors keep their order. The text diff runs between them.
void Matcher::anchor_members()
{
    std::unordered_map<std::int64_t, std::size_t> by_name;
    by_name.reserve(before.size());
    for (std::size_t at = 0; at < before.size(); ++at)
        if (before[at].stored_name >= 0)
            by_name.emplace(before[at].stored_name, at);
    std::size_t old_begin = 0, new_begin = 0;
    for (std::size_t at = 0; at < now.size(); ++at) {
        const auto named = by_name.find(now[at].stored_name);
        if (named == by_name.end() || old_keys[named->second] != new_keys[at] ||
            named->second < old_begin)
            continue;
        diff({old_begin, named->second, new_begin, at});
        pair(named->second, at);
        old_begin = named->second + 1;
        new_begin = at + 1;
    }
    diff({old_begin, before.size(), new_begin, now.size()});
}

// Unchanged texts at either end of a range anchor; then the texts found once on each side, in
// the longest run that keeps their order, and the same again between those. A range with no such
// text is a changed stretch.
void Matcher::diff(Range whole)
{
    if (whole.old_begin == whole.old_end && whole.new_begin == whole.new_end)
        return;
    std::vector<Range> work{whole};
    while (!work.empty()) {
        Range range = work.back();
        work.pop_back();
        while (range.old_begin < range.old_end && range.new_begin < range.new_end &&
               old_keys[range.old_begin] == new_keys[range.new_begin])
            pair(range.old_begin++, range.new_begin++);
        while (range.old_begin < range.old_end && range.new_begin < range.new_end &&
               old_keys[range.old_end - 1] == new_keys[range.new_end - 1])
            pair(--range.old_end, --range.new_end);
        if (range.old_begin == range.old_end || range.new_begin == range.new_end) {
            if (range.old_begin != range.old_end || range.new_begin != range.new_end)
                stretches.push_back(range);
            continue;
        }

        for (std::size_t at = range.old_begin; at < range.old_end; ++at) {
            Count &count = counts[std::size_t(old_keys[at])];
            ++count.old_count;
            count.old_at = at;
        }
        for (std::size_t at = range.new_begin; at < range.new_end; ++at)
            ++counts[std::size_t(new_keys[at])].new_count;
        // (old, new) of each text found once on each side, in the file's order.
        std::vector<std::pair<std::size_t, std::size_t>> unique;
        for (std::size_t at = range.new_begin; at < range.new_end; ++at)
            if (const Count &count = counts[std::size_t(new_keys[at])];
                count.old_count == 1 && count.new_count == 1)
                unique.emplace_back(count.old_at, at);
        for (std::size_t at = range.old_begin; at < range.old_end; ++at)
            counts[std::size_t(old_keys[at])] = {};
        for (std::size_t at = range.new_begin; at < range.new_end; ++at)
            counts[std::size_t(new_keys[at])] = {};
        if (unique.empty()) {
            stretches.push_back(range);
            continue;
        }

        // The longest run of them whose old places rise too.
        std::vector<std::size_t> tails;
        std::vector<std::size_t> previous(unique.size(), none);
        for (std::size_t at = 0; at < unique.size(); ++at) {
            const auto place = std::ranges::lower_bound(
                tails, unique[at].first, {}, [&unique](std::size_t u) { return unique[u].first; });
            if (place != tails.begin())
                previous[at] = *(place - 1);
            if (place == tails.end())
                tails.push_back(at);
            else
                *place = at;
        }
        Range rest{range.old_begin, range.old_end, range.new_begin, range.new_end};
        for (std::size_t at = tails.back(); at != none; at = previous[at]) {
            const auto [old_at, new_at] = unique[at];
            pair(old_at, new_at);
            work.push_back({old_at + 1, rest.old_end, new_at + 1, rest.new_end});
            rest.old_end = old_at;
            rest.new_end = new_at;
        }
        work.push_back(rest);
    }
}

// An unchanged text that the diff left on both sides was moved: the same item, in its new place.
// Among equal texts, the first left pairs with the first.
void Matcher::pair_moves()
{
    struct Waiting {
        std::vector<std::size_t> olds;
        std::size_t next = 0;
    };
    std::unordered_map<int, Waiting> left;
    for (std::size_t at = 0; at < before.size(); ++at)
        if (!old_taken[at])
            left[old_keys[at]].olds.push_back(at);
    if (left.empty())
        return;
    for (std::size_t at = 0; at < now.size(); ++at) {
        if (of_new[at] != none)
            continue;
        const auto same = left.find(new_keys[at]);
        if (same != left.end() && same->second.next < same->second.olds.size())
            pair(same->second.olds[same->second.next++], at);
    }
}

// In a changed stretch, the most alike old and new texts pair first, the nearer places first
// among equals; what is left pairs in place when both sides have as many.
void Matcher::pair_alike(const Range &stretch)
{
    std::vector<std::size_t> olds, news;
    for (std::size_t at = stretch.old_begin; at < stretch.old_end; ++at)
        if (!old_taken[at])
            olds.push_back(at);
    for (std::size_t at = stretch.new_begin; at < stretch.new_end; ++at)
        if (of_new[at] == none)
            news.push_back(at);
    if (olds.empty() || news.empty())
        return;

    // Olds first, then news.
    LetterPairs letters;
    for (const std::size_t at : olds)
        letters.add(before[at].text);
    for (const std::size_t at : news)
        letters.add(now[at].text);
    struct Candidate {
        float alike = 0;
        float distance = 0;
        std::uint32_t old_at = 0, new_at = 0; // in olds and news
    };
    const auto better = [](const Candidate &a, const Candidate &b) {
        return a.alike != b.alike ? a.alike > b.alike : a.distance < b.distance;
    };
    std::vector<Candidate> candidates;
    const bool all_pairs = olds.size() * news.size() <= all_pairs_limit;
    for (std::size_t o = 0; o < olds.size(); ++o) {
        const std::size_t centre = o * news.size() / olds.size();
        const std::size_t first = all_pairs ? 0 : centre - std::min(centre, near);
        const std::size_t last = all_pairs ? news.size() : std::min(news.size(), centre + near + 1);
        const std::size_t own = candidates.size();
        for (std::size_t n = first; n < last; ++n) {
            const float how = letters.alike(o, olds.size() + n);
            if (how < alike_enough)
                continue;
            const Candidate candidate{
                how, std::abs(float(o) / float(olds.size()) - float(n) / float(news.size())),
                std::uint32_t(o), std::uint32_t(n)};
            // Compared only near its place, an old item offers only its best: few enough to sort.
            if (all_pairs || candidates.size() == own)
                candidates.push_back(candidate);
            else if (better(candidate, candidates.back()))
                candidates.back() = candidate;
        }
    }
    std::ranges::sort(candidates, better);
    std::vector<bool> old_paired(olds.size(), false), new_paired(news.size(), false);
    std::size_t paired = 0;
    for (const Candidate &candidate : candidates) {
        if (old_paired[candidate.old_at] || new_paired[candidate.new_at])
            continue;
        old_paired[candidate.old_at] = new_paired[candidate.new_at] = true;
        pair(olds[candidate.old_at], news[candidate.new_at]);
        ++paired;
    }
    if (olds.size() != news.size())
        return;
    for (std::size_t o = 0, n = 0; paired < olds.size(); ++o, ++n, ++paired) {
        while (old_paired[o])
            ++o;
        while (new_paired[n])
            ++n;
        pair(olds[o], news[n]);
    }
}

} // namespace

std::vector<std::size_t> match(const std::vector<ItemRecord> &before,
                               const std::vector<ItemRecord> &now)
{
    return Matcher(before, now).take();
}

} // namespace item_matching
