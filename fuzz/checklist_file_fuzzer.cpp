// Feeds arbitrary bytes to the checklist reader. Whatever it reads, written and read again, must
// give the same items, and read cleanly.
#include "storage/checklist_file.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const checklist_file::Decoded first =
        checklist_file::decode(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));

    std::vector<checklist_file::StoredItem> stored;
    for (std::size_t n = 0; n < first.items.size(); ++n)
        stored.push_back({n, first.items[n].text, first.items[n].checked});
    const checklist_file::Decoded second = checklist_file::decode(checklist_file::encode(stored));

    if (second.items != first.items || !second.problems.isEmpty() ||
        second.next_index != first.items.size())
        std::abort();
    return 0;
}
