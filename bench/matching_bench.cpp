// Matching a file another writer left against the list: the model's part of every reload.
#include "model/checklist.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

// Items as the store reads them from a file, each under the member name of its row.
std::vector<ItemRecord> read_items(int count, const std::function<QString(int)> &text_of)
{
    std::vector<ItemRecord> items(static_cast<std::size_t>(count));
    for (int n = 0; n < count; ++n) {
        ItemRecord &item = items[std::size_t(n)];
        item.text = text_of(n);
        item.checked = n % 3 == 0;
        item.stored_name = n;
    }
    return items;
}

QString item_text(int n)
{
    return QStringLiteral("Item number %1").arg(n);
}

void rebase(benchmark::State &state, const std::vector<ItemRecord> &incoming)
{
    const int count = int(state.range(0));
    const std::vector<ItemRecord> base = read_items(count, item_text);
    Checklist list;
    for (auto _ : state) {
        state.PauseTiming();
        list = Checklist();
        list.load(base, std::uint64_t(count));
        std::vector<ItemRecord> read = incoming;
        state.ResumeTiming();
        benchmark::DoNotOptimize(list.rebase(std::move(read), std::uint64_t(count)));
    }
}

// Another computer's copy of the list, numbered from 0 again: every thousandth item deleted,
// another one in each thousand renamed, and ten moved to the top.
void match_renumbered_file(benchmark::State &state)
{
    const int count = int(state.range(0));
    std::vector<ItemRecord> changed;
    for (int n = 0; n < count; ++n) {
        if (n % 1000 == 999)
            continue;
        ItemRecord item;
        item.text = item_text(n) + (n % 1000 == 500 ? QStringLiteral(", renamed") : QString());
        item.checked = n % 3 == 0;
        const auto at = n % 1000 == 250 ? changed.begin() : changed.end();
        changed.insert(at, std::move(item));
    }
    for (std::size_t at = 0; at < changed.size(); ++at)
        changed[at].stored_name = std::int64_t(at);
    rebase(state, changed);
}
BENCHMARK(match_renumbered_file)->Arg(10000)->Unit(benchmark::kMillisecond);

// The worst case: every text changed, so that nothing anchors and every item is compared with
// the new ones near its place.
void match_rewritten_file(benchmark::State &state)
{
    rebase(state, read_items(int(state.range(0)),
                             [](int n) { return QStringLiteral("Item no. %1").arg(n); }));
}
BENCHMARK(match_rewritten_file)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
