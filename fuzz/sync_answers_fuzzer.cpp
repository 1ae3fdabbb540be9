// Feeds arbitrary bytes to the readers of a server's answers: the multistatus XML and the VTODO.
// An item that reads, edited, reads back with the fields it was given (a recurring task ticked
// reads back open), or the edit is refused.
#include "sync/multistatus.h"
#include "sync/vtodo.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    multistatus::read(bytes);

    const std::optional<vtodo::Todo> todo = vtodo::read(bytes);
    if (!todo)
        return 0;
    const vtodo::Fields after{todo->fields.text + QStringLiteral(", more; \\ é"),
                              !todo->fields.done, todo->fields.order + 1};
    const QByteArray edited =
        vtodo::edited(bytes, todo->fields, after, QDateTime::fromSecsSinceEpoch(0, Qt::UTC));
    if (edited.isEmpty())
        return 0; // refused, rather than sent saying something else
    // A carriage return can't stand in a content line; it is the one character an edit drops.
    vtodo::Fields expected = after;
    expected.text.remove(u'\r');
    // A recurring task ticked moves on to its next occurrence and stays open.
    if (after.done && vtodo::next_occurrence(bytes))
        expected.done = false;
    const std::optional<vtodo::Todo> again = vtodo::read(edited);
    if (!again || again->uid != todo->uid || again->fields != expected)
        std::abort();
    return 0;
}
