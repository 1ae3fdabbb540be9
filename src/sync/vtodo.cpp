#include "sync/vtodo.h"

#include <libical/ical.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace vtodo {

namespace {

const QDateTime apple_epoch(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);

struct ComponentDeleter {
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};

bool is_override(icalcomponent *todo)
{
    return icalcomponent_get_first_property(todo, ICAL_RECURRENCEID_PROPERTY) != nullptr;
}

icalcomponent *master_todo(icalcomponent *root)
{
    if (icalcomponent_isa(root) == ICAL_VTODO_COMPONENT)
        return is_override(root) ? nullptr : root;
    for (icalcomponent *todo = icalcomponent_get_first_component(root, ICAL_VTODO_COMPONENT); todo;
         todo = icalcomponent_get_next_component(root, ICAL_VTODO_COMPONENT))
        if (!is_override(todo))
            return todo;
    return nullptr;
}

std::optional<qint64> sort_order(icalcomponent *todo)
{
    for (icalproperty *p = icalcomponent_get_first_property(todo, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(todo, ICAL_X_PROPERTY)) {
        if (qstricmp(icalproperty_get_x_name(p), "X-APPLE-SORT-ORDER") != 0)
            continue;
        bool ok = false;
        const qint64 value = QByteArray(icalproperty_get_x(p)).trimmed().toLongLong(&ok);
        // Room to renumber around any order, and exact as a double where other apps read it.
        constexpr qint64 largest = qint64(1) << 52;
        if (ok)
            return std::clamp(value, -largest, largest);
    }
    return std::nullopt;
}

bool is_subtask(icalcomponent *todo)
{
    for (icalproperty *p = icalcomponent_get_first_property(todo, ICAL_RELATEDTO_PROPERTY); p;
         p = icalcomponent_get_next_property(todo, ICAL_RELATEDTO_PROPERTY)) {
        icalparameter *type = icalproperty_get_first_parameter(p, ICAL_RELTYPE_PARAMETER);
        if (!type || icalparameter_get_reltype(type) == ICAL_RELTYPE_PARENT)
            return true;
    }
    return false;
}

QByteArray utc_stamp(const QDateTime &time)
{
    return time.toUTC().toString(u"yyyyMMdd'T'HHmmss'Z'"_s).toLatin1();
}

QByteArray escaped(const QString &text)
{
    QByteArray out;
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case ';':
            out += "\\;";
            break;
        case ',':
            out += "\\,";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            break;
        default:
            out += c;
        }
    }
    return out;
}

// A content line folded at 75 octets, never inside a UTF-8 sequence, each physical line ending in
// `eol`.
QByteArray folded(const QByteArray &line, const QByteArray &eol = "\r\n")
{
    QByteArray out;
    qsizetype start = 0;
    qsizetype width = 75;
    while (line.size() - start > width) {
        qsizetype cut = start + width;
        while (cut > start && (uchar(line[cut]) & 0xC0) == 0x80)
            --cut;
        out += line.mid(start, cut - start) + eol + ' ';
        start = cut;
        width = 74;
    }
    return out + line.mid(start) + eol;
}

// A logical line of the text: its name and the physical lines it was written as.
struct Line {
    QByteArray name;
    QByteArray value; // unfolded, for BEGIN and END
    QByteArray bytes; // as written, line ends included
};

std::vector<Line> lines_of(const QByteArray &ics)
{
    std::vector<Line> lines;
    qsizetype start = 0;
    while (start < ics.size()) {
        const qsizetype newline = ics.indexOf('\n', start);
        const qsizetype next = newline < 0 ? ics.size() : newline + 1;
        const QByteArray written = ics.mid(start, next - start);
        start = next;
        QByteArray physical = written;
        while (physical.endsWith('\n') || physical.endsWith('\r'))
            physical.chop(1);
        if (!lines.empty() && (physical.startsWith(' ') || physical.startsWith('\t'))) {
            lines.back().bytes += written;
            lines.back().value += physical.mid(1);
            continue;
        }
        if (physical.isEmpty())
            continue;
        Line &line = lines.emplace_back();
        line.bytes = written;
        qsizetype end = 0;
        while (end < physical.size() && physical[end] != ';' && physical[end] != ':')
            ++end;
        line.name = physical.left(end).toUpper();
        line.value = physical.mid(physical.indexOf(':') + 1);
    }
    return lines;
}

// New lines end as the text's first line does: other apps' bare line feeds stay bare.
QByteArray line_end_of(const QByteArray &ics)
{
    const qsizetype newline = ics.indexOf('\n');
    return newline > 0 && ics[newline - 1] != '\r' ? "\n" : "\r\n";
}

bool is_begin(const Line &line, const char *component = nullptr)
{
    return line.name == "BEGIN" &&
           (!component || line.value.trimmed().compare(component, Qt::CaseInsensitive) == 0);
}

bool is_end(const Line &line)
{
    return line.name == "END";
}

// The lines [first, last) of the master VTODO's own properties sit between its BEGIN and END.
struct Block {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool found = false;
};

Block master_block(const std::vector<Line> &lines)
{
    for (std::size_t at = 0; at < lines.size(); ++at) {
        if (!is_begin(lines[at], "VTODO"))
            continue;
        Block block{at, at, false};
        int depth = 0;
        bool override_seen = false;
        for (std::size_t in = at + 1; in < lines.size(); ++in) {
            if (is_begin(lines[in]))
                ++depth;
            else if (is_end(lines[in]) && depth-- == 0) {
                block.end = in;
                break;
            } else if (depth == 0 && lines[in].name == "RECURRENCE-ID")
                override_seen = true;
        }
        if (block.end > block.begin && !override_seen) {
            block.found = true;
            return block;
        }
        at = std::max(at, block.end);
    }
    return {};
}

} // namespace

std::optional<Todo> read(const QByteArray &ics)
{
    if (ics.size() > largest)
        return std::nullopt;
    icalerror_set_errors_are_fatal(0);
    const std::unique_ptr<icalcomponent, ComponentDeleter> root(
        icalparser_parse_string(ics.constData()));
    if (!root)
        return std::nullopt;
    icalcomponent *todo = master_todo(root.get());
    if (!todo || !icalcomponent_get_uid(todo))
        return std::nullopt;

    Todo result;
    result.uid = QString::fromUtf8(icalcomponent_get_uid(todo));
    if (const char *summary = icalcomponent_get_summary(todo))
        result.fields.text = QString::fromUtf8(summary);
    const icalproperty_status status = icalcomponent_get_status(todo);
    icalproperty *percent = icalcomponent_get_first_property(todo, ICAL_PERCENTCOMPLETE_PROPERTY);
    result.fields.done = status == ICAL_STATUS_COMPLETED || status == ICAL_STATUS_CANCELLED ||
                         icalcomponent_get_first_property(todo, ICAL_COMPLETED_PROPERTY) ||
                         (percent && icalproperty_get_percentcomplete(percent) >= 100);
    if (icalproperty *created = icalcomponent_get_first_property(todo, ICAL_CREATED_PROPERTY)) {
        const icaltimetype time = icalproperty_get_created(created);
        if (!icaltime_is_null_time(time))
            result.created = qint64(icaltime_as_timet(time)) - apple_epoch.toSecsSinceEpoch();
    }
    result.fields.order = sort_order(todo).value_or(result.created);
    result.plain = !icalcomponent_get_first_property(todo, ICAL_RRULE_PROPERTY) &&
                   status != ICAL_STATUS_CANCELLED && !is_subtask(todo);
    return result;
}

QByteArray edited(const QByteArray &ics, const Fields &before, const Fields &after,
                  const QDateTime &now)
{
    if (before == after)
        return ics;
    std::vector<Line> lines = lines_of(ics);
    const Block block = master_block(lines);
    if (!block.found)
        return {};

    // What to write, by property name; an empty value takes the property out.
    std::vector<std::pair<QByteArray, QByteArray>> set;
    if (after.text != before.text)
        set.emplace_back("SUMMARY", "SUMMARY:" + escaped(after.text));
    if (after.done != before.done) {
        set.emplace_back("STATUS", after.done ? "STATUS:COMPLETED" : "STATUS:NEEDS-ACTION");
        set.emplace_back("COMPLETED", after.done ? "COMPLETED:" + utc_stamp(now) : QByteArray());
        set.emplace_back("PERCENT-COMPLETE", after.done ? "PERCENT-COMPLETE:100" : QByteArray());
    }
    if (after.order != before.order)
        set.emplace_back("X-APPLE-SORT-ORDER",
                         "X-APPLE-SORT-ORDER:" + QByteArray::number(after.order));
    set.emplace_back("LAST-MODIFIED", "LAST-MODIFIED:" + utc_stamp(now));
    set.emplace_back("DTSTAMP", "DTSTAMP:" + utc_stamp(now));

    const QByteArray eol = line_end_of(ics);
    std::vector<bool> written(set.size(), false);
    QByteArray out;
    std::size_t own_end = block.end; // where the VTODO's own properties end: first nested BEGIN
    for (std::size_t at = block.begin + 1; at < block.end; ++at)
        if (is_begin(lines[at])) {
            own_end = at;
            break;
        }
    for (std::size_t at = 0; at < lines.size(); ++at) {
        if (at == own_end)
            for (std::size_t k = 0; k < set.size(); ++k)
                if (!written[k] && !set[k].second.isEmpty()) {
                    out += folded(set[k].second, eol);
                    written[k] = true;
                }
        const bool own = at > block.begin && at < own_end;
        bool replaced = false;
        if (own) {
            for (std::size_t k = 0; k < set.size(); ++k) {
                if (lines[at].name != set[k].first)
                    continue;
                if (!written[k] && !set[k].second.isEmpty())
                    out += folded(set[k].second, eol);
                written[k] = true;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            out += lines[at].bytes;
    }
    // Only a text that reads back as meant is sent.
    const std::optional<Todo> check = read(out);
    const std::optional<Todo> was = read(ics);
    return check && was && check->uid == was->uid &&
                   check->fields.text == QString(after.text).remove(u'\r') &&
                   check->fields.done == after.done && check->fields.order == after.order
               ? out
               : QByteArray();
}

QByteArray created(const QString &uid, const Fields &fields, const QDateTime &now)
{
    const QByteArray stamp = utc_stamp(now);
    QByteArray out = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Checklist//Checklist " +
                     QByteArray(CHECKLIST_VERSION) + "//EN\r\nBEGIN:VTODO\r\n";
    out += folded("UID:" + uid.toUtf8());
    out += "DTSTAMP:" + stamp + "\r\nCREATED:" + stamp + "\r\nLAST-MODIFIED:" + stamp + "\r\n";
    out += folded("SUMMARY:" + escaped(fields.text));
    if (fields.done)
        out += "STATUS:COMPLETED\r\nCOMPLETED:" + stamp + "\r\nPERCENT-COMPLETE:100\r\n";
    else
        out += "STATUS:NEEDS-ACTION\r\n";
    out += "X-APPLE-SORT-ORDER:" + QByteArray::number(fields.order) + "\r\n";
    return out + "END:VTODO\r\nEND:VCALENDAR\r\n";
}

} // namespace vtodo
