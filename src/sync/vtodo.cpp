/*
 * Reads, creates and edits the iCalendar text of a single to-do. read parses the text with libical
 * and takes the item's text, done state and order from the master VTODO, the one without a
 * RECURRENCE-ID. edited works on the raw lines instead: lines_of unfolds them and master_block
 * finds the master's span. Changed properties are then replaced in place or added before its first
 * nested component, and all other lines keep their content and folding. The result is returned
 * only if read yields the intended fields from it. When a recurring task is ticked, advance uses
 * libical's recurrence iterator to move DTSTART, DUE and COUNT to the next occurrence instead of
 * completing the task.
 */
#include "sync/vtodo.h"

#include <libical/ical.h>

#include <algorithm>
#include <memory>
#include <span>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace vtodo {

namespace {

// read's created values count seconds from this instant, so the fallback order is on a seconds
// scale.
const QDateTime apple_epoch(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);

// Frees what libical made with its own function.
template <auto free> struct Freed {
    // Lets std::unique_ptr release a libical object with the matching libical free function given
    // as the template argument.
    void operator()(auto *made) const { free(made); }
};

// A VTODO with RECURRENCE-ID overrides one occurrence of a series rather than describing the task
// itself.
bool is_override(icalcomponent *todo)
{
    return icalcomponent_get_first_property(todo, ICAL_RECURRENCEID_PROPERTY) != nullptr;
}

// root may be a bare VTODO or a VCALENDAR; a text holding only overrides has no master and gives
// nullptr.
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
    // Names are compared case-insensitively, and the first value that parses as an integer wins.
    // An unparsable one is passed over, and none at all gives nullopt. A value of 2^53 clamps to
    // 2^52.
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
    // A RELATED-TO without RELTYPE counts as pointing at a parent, PARENT being the iCalendar
    // default; CHILD or SIBLING alone does not make a subtask.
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
    // Converted to UTC first, so a local time keeps its instant and gets the trailing Z.
    return time.toUTC().toString(u"yyyyMMdd'T'HHmmss'Z'"_s).toLatin1();
}

QByteArray escaped(const QString &text)
{
    // A backslash, semicolon or comma gets a backslash, a newline becomes \n, and CR is dropped,
    // so "a\r\nb" goes out as a\nb. Working bytewise on UTF-8 is exact, since no byte of a
    // multi-byte sequence equals these ASCII characters.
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

// A content line folded at 75 octets, never inside a UTF-8 sequence, ending in CRLF.
QByteArray folded(const QByteArray &line)
{
    QByteArray out;
    qsizetype start = 0;
    // The first line holds 75 octets and each continuation 74 after its leading space, so 75 in
    // all. A 200-byte line goes out as 75, then space plus 74, then space plus 51.
    qsizetype width = 75;
    while (line.size() - start > width) {
        qsizetype cut = start + width;
        // A byte of the form 10xxxxxx continues a sequence, so the cut backs up to that sequence's
        // lead byte, which then starts the next physical line.
        while (cut > start && (uchar(line[cut]) & 0xC0) == 0x80)
            --cut;
        // A run of stray continuation bytes longer than a line has no sequence to keep whole.
        if (cut == start)
            cut = start + width;
        out += line.mid(start, cut - start) + "\r\n ";
        start = cut;
        width = 74;
    }
    return out + line.mid(start) + "\r\n";
}

// A logical line of the text: its name and the physical lines it was written as.
struct Line {
    // Upper-cased up to the first ';' or ':', so "dtstart;TZID=..." is named DTSTART.
    QByteArray name;
    // The logical line with each continuation's leading space or tab removed; names and values are
    // read from here.
    QByteArray unfolded;
    // An untouched line is written back from these bytes, keeping its own folding.
    QByteArray bytes; // as written, each physical line ending in CRLF
};

std::vector<Line> lines_of(const QByteArray &ics)
{
    std::vector<Line> lines;
    // Chopping a trailing CR after splitting on LF accepts both CRLF and bare LF. A line starting
    // with space or tab continues the previous logical line, and blank lines are dropped.
    for (QByteArray physical : ics.split('\n')) {
        if (physical.endsWith('\r'))
            physical.chop(1);
        if (!lines.empty() && (physical.startsWith(' ') || physical.startsWith('\t'))) {
            lines.back().bytes += physical + "\r\n";
            lines.back().unfolded += physical.mid(1);
            continue;
        }
        if (physical.isEmpty())
            continue;
        Line &line = lines.emplace_back();
        line.bytes = physical + "\r\n";
        qsizetype end = 0;
        while (end < physical.size() && physical[end] != ';' && physical[end] != ':')
            ++end;
        line.name = physical.left(end).toUpper();
        line.unfolded = physical;
    }
    return lines;
}

// Where a property's value starts: after the first colon outside a quoted parameter.
qsizetype value_start(const QByteArray &line)
{
    // Double quotes toggle a quoted parameter value, so in DTSTART;TZID="A:B":v the quoted colon
    // is skipped. A line with no unquoted colon gives its length, that is, an empty value.
    bool quoted = false;
    for (qsizetype at = 0; at < line.size(); ++at) {
        if (line[at] == '"')
            quoted = !quoted;
        else if (line[at] == ':' && !quoted)
            return at + 1;
    }
    return line.size();
}

QByteArray value_of(const QByteArray &line)
{
    return line.mid(value_start(line));
}

bool is_begin(const Line &line, const char *component = nullptr)
{
    // Without a component, any BEGIN matches, which master_block uses to count nesting; with one,
    // the trimmed value is compared case-insensitively.
    return line.name == "BEGIN" &&
           (!component ||
            value_of(line.unfolded).trimmed().compare(component, Qt::CaseInsensitive) == 0);
}

bool is_end(const Line &line)
{
    // Any END matches, whatever it names; only nesting pairs it with its BEGIN.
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
    // For each BEGIN:VTODO, the inner scan counts nested BEGIN and END lines; the END met at depth
    // 0 closes it, and a RECURRENCE-ID at depth 0 marks an override.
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
        // A VTODO with no closing END keeps end equal to begin and is not found, like an override.
        if (block.end > block.begin && !override_seen) {
            block.found = true;
            return block;
        }
        // Jumps past an override's lines; for an unclosed block, end equals at and the scan goes
        // on from the next line.
        at = std::max(at, block.end);
    }
    return {};
}

// A property's time in the zone its TZID names: the calendar's VTIMEZONE, else the system's.
icaltimetype zoned(icalcomponent *todo, icalproperty *property, icaltimetype time)
{
    icalparameter *tzid = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
    // Dates, and times with no TZID (floating or UTC), come back unchanged.
    if (!tzid || time.is_date)
        return time;
    const char *name = icalparameter_get_tzid(tzid);
    icalcomponent *calendar = icalcomponent_get_parent(todo);
    // The calendar's own VTIMEZONE is tried before libical's built-in zones; an unknown name
    // leaves the time without a zone.
    icaltimezone *zone = calendar ? icalcomponent_get_timezone(calendar, name) : nullptr;
    if (!zone)
        zone = icaltimezone_get_builtin_timezone(name);
    return zone ? icaltime_set_timezone(&time, zone) : time;
}

bool excluded(icalcomponent *todo, const icaltimetype &time)
{
    for (icalproperty *p = icalcomponent_get_first_property(todo, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(todo, ICAL_EXDATE_PROPERTY)) {
        const icaltimetype exdate = zoned(todo, p, icalproperty_get_exdate(p));
        // If either side is a date, only dates are compared, so an EXDATE of a day excludes a
        // timed occurrence on that day.
        if (exdate.is_date || time.is_date ? icaltime_compare_date_only(exdate, time) == 0
                                           : icaltime_compare(exdate, time) == 0)
            return true;
    }
    return false;
}

// An occurrence more often than daily, held to days, months or weeks: libical's iterator walks
// hours or seconds up to the end of its calendar looking for one, and may never find it.
bool too_costly(const icalrecurrencetype &rule)
{
    // libical marks an unused BY-array with ICAL_RECURRENCE_ARRAY_MAX in its first slot. Below
    // daily means secondly, minutely or hourly, so FREQ=HOURLY;BYMONTH=2 is refused while plain
    // FREQ=HOURLY is allowed.
    const auto set = [](const short *by) { return by[0] != ICAL_RECURRENCE_ARRAY_MAX; };
    return rule.freq < ICAL_DAILY_RECURRENCE &&
           (set(rule.by_day) || set(rule.by_month_day) || set(rule.by_year_day) ||
            set(rule.by_week_no) || set(rule.by_month) || set(rule.by_set_pos));
}

Occurrence occurrence_of(const icaltimetype &time)
{
    const QDate date(time.year, time.month, time.day);
    if (time.is_date)
        return {QDateTime(date, QTime(0, 0)), true};
    // A zoned time becomes its absolute instant; one without a zone is read as local wall-clock
    // time.
    if (time.zone)
        return {QDateTime::fromSecsSinceEpoch(icaltime_as_timet_with_zone(time, time.zone)), false};
    return {QDateTime(date, QTime(time.hour, time.minute, time.second)), false};
}

// A recurring task moved on to its next occurrence: its new times, as wall clock times in the
// zones they were written in, and what is left of a COUNT.
struct Advance {
    Occurrence next;
    std::optional<icaltimetype> start;
    std::optional<icaltimetype> due;
    // COUNT left for the rest of the series; 0 when the rule has none, and moved then leaves the
    // RRULE alone.
    int count = 0;
};

std::optional<Advance> advance(const QByteArray &ics)
{
    if (ics.size() > largest)
        return std::nullopt;
    // With errors non-fatal, malformed input gives null or partial results from libical instead of
    // aborting.
    icalerror_set_errors_are_fatal(0);
    const std::unique_ptr<icalcomponent, Freed<icalcomponent_free>> root(
        icalparser_parse_string(ics.constData()));
    icalcomponent *todo = root ? master_todo(root.get()) : nullptr;
    icalproperty *rule =
        todo ? icalcomponent_get_first_property(todo, ICAL_RRULE_PROPERTY) : nullptr;
    if (!rule)
        return std::nullopt;
    icalproperty *start_property = icalcomponent_get_first_property(todo, ICAL_DTSTART_PROPERTY);
    icalproperty *due_property = icalcomponent_get_first_property(todo, ICAL_DUE_PROPERTY);
    // The series is anchored at DTSTART, or at DUE for a task that has only a due time.
    icalproperty *from = start_property ? start_property : due_property;
    if (!from)
        return std::nullopt;
    const icaltimetype start = zoned(
        todo, from, start_property ? icalproperty_get_dtstart(from) : icalproperty_get_due(from));
    const icalrecurrencetype recurrence = icalproperty_get_rrule(rule);
    if (icaltime_is_null_time(start) || recurrence.freq == ICAL_NO_RECURRENCE ||
        too_costly(recurrence))
        return std::nullopt;
    const std::unique_ptr<icalrecur_iterator, Freed<icalrecur_iterator_free>> iterator(
        icalrecur_iterator_new(recurrence, start));
    if (!iterator)
        return std::nullopt;

    // Bounded: a rule whose occurrences are all excluded ends the series.
    for (int step = 0; step < 1000; ++step) {
        // A null time means the series is exhausted, by COUNT or UNTIL.
        icaltimetype next = icalrecur_iterator_next(iterator.get());
        if (icaltime_is_null_time(next))
            return std::nullopt;
        // The iterator's times get the start's zone before they are compared with it and with the
        // EXDATEs.
        next.zone = start.zone;
        // The first result is normally the start itself, so anything at or before it is skipped,
        // as are excluded times.
        if (icaltime_compare(next, start) <= 0 || excluded(todo, next))
            continue;
        // COUNT includes the occurrence being left, so COUNT=3 leaves 2.
        Advance advanced{occurrence_of(next), next, std::nullopt,
                         recurrence.count > 0 ? recurrence.count - 1 : 0};
        if (start_property && due_property) {
            // The due time keeps its distance from the start: on the wall clock, or across zones.
            const icaltimetype due = zoned(todo, due_property, icalproperty_get_due(due_property));
            // In a shared zone, icaltime_as_timet ignores zones and works on the wall clock, so
            // start 09:00 and due 11:00 give 11:00 at the next occurrence even across a DST
            // change. Across zones, seconds are measured in each time's zone and the result lands
            // in due's zone.
            auto *zone = due.zone == start.zone ? nullptr : const_cast<icaltimezone *>(due.zone);
            const auto at = [zone](const icaltimetype &time) {
                return zone ? icaltime_as_timet_with_zone(time, time.zone)
                            : icaltime_as_timet(time);
            };
            advanced.due =
                icaltime_from_timet_with_zone(at(next) + at(due) - at(start), due.is_date, zone);
        } else if (!start_property) {
            // With DUE alone, the occurrence found is the new DUE, so it moves from start to due.
            advanced.due = std::exchange(advanced.start, std::nullopt);
        }
        return advanced;
    }
    return std::nullopt;
}

// A time in the shape of the value it replaces: a date, a UTC time or a wall clock time.
QByteArray written_like(const QByteArray &was, const icaltimetype &time)
{
    const QByteArray date =
        QDate(time.year, time.month, time.day).toString(u"yyyyMMdd"_s).toLatin1();
    // An eight-character old value is a DATE and gets only yyyyMMdd; any other gets a time, with Z
    // only if the old value ended in Z.
    const QByteArray trimmed = was.trimmed();
    if (trimmed.size() == 8)
        return date;
    return date + 'T' +
           QTime(time.hour, time.minute, time.second).toString(u"HHmmss"_s).toLatin1() +
           (trimmed.toUpper().endsWith('Z') ? "Z" : "");
}

// The RRULE's value with its COUNT set to `count`, every other part as it was.
QByteArray with_count(const QByteArray &rule, int count)
{
    // Only the COUNT part changes, keeping its key as written: FREQ=DAILY;COUNT=5 with 4 gives
    // FREQ=DAILY;COUNT=4.
    QByteArrayList parts = rule.split(';');
    for (QByteArray &part : parts)
        if (part.toUpper().startsWith("COUNT="))
            part = part.left(6) + QByteArray::number(count);
    return parts.join(';');
}

using Writes = std::vector<std::pair<QByteArray, QByteArray>>;

// The lines of the master's own properties that move a recurring task to its next occurrence,
// each with its parameters as written.
Writes moved(std::span<const Line> own, const Advance &advanced)
{
    Writes set;
    for (const Line &line : own) {
        // Only the first line of each name is used; edited drops later duplicates once that name
        // is written.
        if (std::ranges::any_of(set, [&](const auto &write) { return write.first == line.name; }))
            continue;
        const qsizetype at = value_start(line.unfolded);
        // The head keeps the name and parameters as written, such as a TZID, so the new value
        // stays in its zone.
        const QByteArray head = line.unfolded.left(at);
        const QByteArray value = line.unfolded.mid(at);
        if (line.name == "DTSTART" && advanced.start)
            set.emplace_back(line.name, head + written_like(value, *advanced.start));
        else if (line.name == "DUE" && advanced.due)
            set.emplace_back(line.name, head + written_like(value, *advanced.due));
        else if (line.name == "RRULE" && advanced.count > 0)
            set.emplace_back(line.name, head + with_count(value, advanced.count));
    }
    return set;
}

} // namespace

std::optional<Todo> read(const QByteArray &ics)
{
    if (ics.size() > largest)
        return std::nullopt;
    icalerror_set_errors_are_fatal(0);
    const std::unique_ptr<icalcomponent, Freed<icalcomponent_free>> root(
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
    // Done if any sign is present: status COMPLETED or CANCELLED, a COMPLETED property, or
    // PERCENT-COMPLETE of 100 or more.
    result.fields.done = status == ICAL_STATUS_COMPLETED || status == ICAL_STATUS_CANCELLED ||
                         icalcomponent_get_first_property(todo, ICAL_COMPLETED_PROPERTY) ||
                         (percent && icalproperty_get_percentcomplete(percent) >= 100);
    if (icalproperty *created = icalcomponent_get_first_property(todo, ICAL_CREATED_PROPERTY)) {
        const icaltimetype time = icalproperty_get_created(created);
        if (!icaltime_is_null_time(time))
            result.created = qint64(icaltime_as_timet(time)) - apple_epoch.toSecsSinceEpoch();
    }
    // With no sort-order property, the order falls back to created, which keeps its default when
    // CREATED is missing or null.
    result.fields.order = sort_order(todo).value_or(result.created);
    result.plain = !icalcomponent_get_first_property(todo, ICAL_RRULE_PROPERTY) &&
                   status != ICAL_STATUS_CANCELLED && !is_subtask(todo);
    return result;
}

QByteArray edited(const QByteArray &ics, const Fields &before, const Fields &after,
                  const QDateTime &now)
{
    // Unchanged fields return the text untouched, with no new timestamps.
    if (before == after)
        return ics;
    std::vector<Line> lines = lines_of(ics);
    const Block block = master_block(lines);
    // An empty result marks the text as not editable; send turns an empty body into a failure
    // notice.
    if (!block.found)
        return {};
    std::size_t own_end = block.end; // where the VTODO's own properties end: first nested BEGIN
    // Nested components such as alarms thus fall outside the edited range, and new properties go
    // just before them.
    for (std::size_t at = block.begin + 1; at < block.end; ++at)
        if (is_begin(lines[at])) {
            own_end = at;
            break;
        }

    // What to write, by property name; an empty value takes the property out.
    Writes set;
    if (after.text != before.text)
        set.emplace_back("SUMMARY", "SUMMARY:" + escaped(after.text));
    // A recurring task ticked at any but its last occurrence moves on and stays open.
    const std::optional<Advance> advanced =
        after.done && !before.done ? advance(ics) : std::nullopt;
    // A task that moves on gets new DTSTART, DUE and COUNT while STATUS stays as it was, so it
    // remains open.
    if (advanced) {
        const Writes moves =
            moved(std::span(lines).subspan(block.begin + 1, own_end - block.begin - 1), *advanced);
        set.insert(set.end(), moves.begin(), moves.end());
    } else if (after.done != before.done) {
        set.emplace_back("STATUS", after.done ? "STATUS:COMPLETED" : "STATUS:NEEDS-ACTION");
        // An empty value takes COMPLETED and PERCENT-COMPLETE out when an item is reopened.
        set.emplace_back("COMPLETED", after.done ? "COMPLETED:" + utc_stamp(now) : QByteArray());
        set.emplace_back("PERCENT-COMPLETE", after.done ? "PERCENT-COMPLETE:100" : QByteArray());
    }
    if (after.order != before.order)
        set.emplace_back("X-APPLE-SORT-ORDER",
                         "X-APPLE-SORT-ORDER:" + QByteArray::number(after.order));
    set.emplace_back("LAST-MODIFIED", "LAST-MODIFIED:" + utc_stamp(now));
    set.emplace_back("DTSTAMP", "DTSTAMP:" + utc_stamp(now));

    // written marks each property once it is out, so none is written twice.
    std::vector<bool> written(set.size(), false);
    QByteArray out;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        // Properties not met among the own lines are added here, before the first nested BEGIN or
        // END:VTODO; an empty value adds nothing.
        if (at == own_end)
            for (std::size_t k = 0; k < set.size(); ++k)
                if (!written[k] && !set[k].second.isEmpty()) {
                    out += folded(set[k].second);
                    written[k] = true;
                }
        const bool own = at > block.begin && at < own_end;
        bool replaced = false;
        if (own) {
            for (std::size_t k = 0; k < set.size(); ++k) {
                if (lines[at].name != set[k].first)
                    continue;
                if (!written[k] && !set[k].second.isEmpty())
                    out += folded(set[k].second);
                // A later line with the same name is still marked replaced but writes nothing, so
                // duplicates are dropped; an empty value drops the first line as well.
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
                   check->fields.done == (after.done && !advanced) &&
                   check->fields.order == after.order
               ? out
               : QByteArray();
}

std::optional<Occurrence> next_occurrence(const QByteArray &ics)
{
    const std::optional<Advance> advanced = advance(ics);
    return advanced ? std::optional(advanced->next) : std::nullopt;
}

// Each line ends in CRLF; UID and SUMMARY are folded since their length is unbounded, while the
// fixed lines fit within 75 octets.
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
