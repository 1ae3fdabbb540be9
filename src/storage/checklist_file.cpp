#include "storage/checklist_file.h"

#include <QCoreApplication>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <string>
#include <utility>

namespace checklist_file {
namespace {

using json = nlohmann::ordered_json;

// Keeps the counter clear of overflow whatever names a hand-written file holds.
constexpr std::uint64_t index_limit = std::numeric_limits<std::int64_t>::max();

// A top-level member, boiled down as soon as it is parsed, so that a large file never stands in
// memory as a whole document.
struct Member {
    std::string name;
    QString text;
    bool has_text = false;
    bool has_ticked_state = false;
    bool checked = false;
    bool more_fields = false;
};

Member boil_down(std::string name, const json &value)
{
    Member member;
    member.name = std::move(name);
    const auto text = value.is_object() ? value.find("text") : value.end();
    if (text == value.end() || !text->is_string())
        return member;
    const std::string &utf8 = text->get_ref<const std::string &>();
    member.text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    member.has_text = true;
    const auto checked = value.find("checked");
    member.has_ticked_state = checked != value.end() && checked->is_boolean();
    member.checked = member.has_ticked_state && checked->get<bool>();
    member.more_fields = value.size() > (checked == value.end() ? 1u : 2u);
    return member;
}

bool is_whole_number(const std::string &name)
{
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Orders decimal names of any length by value.
bool numerically_less(const std::string &a, const std::string &b)
{
    const std::string_view x =
        std::string_view(a).substr(std::min(a.find_first_not_of('0'), a.size()));
    const std::string_view y =
        std::string_view(b).substr(std::min(b.find_first_not_of('0'), b.size()));
    return x.size() != y.size() ? x.size() < y.size() : x < y;
}

std::uint64_t saturated_value(const std::string &name)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    return error == std::errc() ? std::min(value, index_limit) : index_limit;
}

int hex_value(const QByteArray &bytes, qsizetype at)
{
    if (at + 4 > bytes.size())
        return -1;
    bool ok = false;
    const int value = bytes.mid(at, 4).toInt(&ok, 16);
    return ok ? value : -1;
}

// A "\u" escape of half a surrogate pair is not valid JSON text and would stop the reader there;
// it becomes U+FFFD so that the rest of the file is still read. Returns how many were replaced.
int replace_lone_surrogates(QByteArray &json_text)
{
    const auto is_high = [](int c) { return c >= 0xd800 && c <= 0xdbff; };
    const auto is_low = [](int c) { return c >= 0xdc00 && c <= 0xdfff; };
    // Read through a const reference, so that the bytes are copied only if one is replaced.
    const QByteArray &text = json_text;
    int replaced = 0;
    bool in_string = false;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') {
            in_string = !in_string;
        } else if (in_string && c == '\\' && at + 1 < text.size()) {
            if (text[at + 1] != 'u') {
                ++at;
                continue;
            }
            const int unit = hex_value(text, at + 2);
            const bool paired =
                is_high(unit) && text.mid(at + 6, 2) == "\\u" && is_low(hex_value(text, at + 8));
            if (paired) {
                at += 11;
            } else if (is_high(unit) || is_low(unit)) {
                json_text.replace(at, 6, "\\ufffd");
                ++replaced;
                at += 5;
            } else {
                ++at;
            }
        }
    }
    return replaced;
}

QString display_name(const std::string &name)
{
    return u'"' + QString::fromStdString(name) + u'"';
}

// Collects the top-level members in file order, so that duplicate names all survive and the
// members before a syntax error are still read.
std::vector<Member> parse_members(const QByteArray &bytes, QStringList &problems)
{
    std::vector<Member> members;
    std::string name;
    bool top_level_is_object = false;

    const json::parser_callback_t collect = [&](int depth, json::parse_event_t event,
                                                json &parsed) {
        using Event = json::parse_event_t;
        if (depth == 0 && event == Event::object_start)
            top_level_is_object = true;
        if (depth != 1)
            return true;
        if (event == Event::key) {
            name = parsed.get<std::string>();
            return true;
        }
        if (event == Event::value || event == Event::object_end || event == Event::array_end) {
            members.push_back(boil_down(std::move(name), parsed));
            return false;
        }
        return true;
    };

    try {
        // Every member was handed to `collect`, so the parsed document itself is empty.
        [[maybe_unused]] const json rest = json::parse(bytes.begin(), bytes.end(), collect);
    } catch (const json::exception &error) {
        if (!top_level_is_object)
            problems << QCoreApplication::translate(
                "ChecklistFile", "The file is not a JSON object, so no item could be read.");
        else if (const auto *parse_error = dynamic_cast<const json::parse_error *>(&error))
            problems << QCoreApplication::translate("ChecklistFile",
                                                    "The file stops being valid JSON at byte %1; "
                                                    "the items after that point could not be read.")
                            .arg(parse_error->byte);
        else
            problems << QCoreApplication::translate("ChecklistFile",
                                                    "The file could not be read whole: %1")
                            .arg(QString::fromUtf8(error.what()));
        return top_level_is_object ? members : std::vector<Member>{};
    }
    if (!top_level_is_object) {
        problems << QCoreApplication::translate(
            "ChecklistFile", "The file is not a JSON object, so no item could be read.");
        return {};
    }
    return members;
}

} // namespace

QByteArray encode(const std::vector<StoredItem> &items)
{
    json document = json::object();
    // The object is filled through its vector: the map's own insert searches, which is quadratic.
    auto &members = static_cast<json::object_t::Container &>(document.get_ref<json::object_t &>());
    members.reserve(items.size());
    for (const StoredItem &item : items) {
        json value = json::object();
        auto &fields = static_cast<json::object_t::Container &>(value.get_ref<json::object_t &>());
        fields.emplace_back("text", item.text.toStdString());
        fields.emplace_back("checked", item.checked);
        members.emplace_back(std::to_string(item.index), std::move(value));
    }
    const std::string text = document.dump(4, ' ', true, json::error_handler_t::replace);
    return QByteArray(text.data(), qsizetype(text.size()));
}

QByteArray encode_member(const StoredItem &item)
{
    // The file of this one item, without the document's braces and their line breaks.
    const QByteArray one = encode({item});
    return one.sliced(2, one.size() - 4);
}

QByteArray renamed_member(const QByteArray &member, std::uint64_t index)
{
    // The name is the first quoted string, after the four spaces of indentation.
    const qsizetype name_end = member.indexOf('"', 5);
    char name[24];
    const auto [end, error] = std::to_chars(std::begin(name), std::end(name), index);
    QByteArray renamed;
    renamed.reserve(member.size() + 20);
    renamed.append("    \"", 5).append(name, end - name).append(member.sliced(name_end));
    return renamed;
}

QByteArray join_members(const std::vector<QByteArray> &members)
{
    if (members.empty())
        return QByteArrayLiteral("{}");
    qsizetype size = 4;
    for (const QByteArray &member : members)
        size += member.size() + 2;
    QByteArray bytes;
    bytes.reserve(size);
    bytes += "{\n";
    for (const QByteArray &member : members) {
        if (bytes.size() > 2)
            bytes += ",\n";
        bytes += member;
    }
    bytes += "\n}";
    return bytes;
}

Decoded decode(const QByteArray &bytes)
{
    Decoded result;
    QByteArray utf8 = bytes;
    if (!bytes.isValidUtf8()) {
        result.problems << QCoreApplication::translate(
            "ChecklistFile", "The file is not UTF-8 text; it was read as Latin-1.");
        utf8 = QString::fromLatin1(bytes).toUtf8();
    }

    if (const int replaced = replace_lone_surrogates(utf8))
        result.problems << QCoreApplication::translate("ChecklistFile",
                                                       "%Ln character(s) were half of a surrogate "
                                                       "pair; each is shown as \uFFFD.",
                                                       nullptr, replaced);
    std::vector<Member> members = parse_members(utf8, result.problems);
    // Members named by a whole number come first, in numeric order; the others follow in file
    // order rather than being dropped.
    const auto numbered_end =
        std::stable_partition(members.begin(), members.end(),
                              [](const Member &member) { return is_whole_number(member.name); });
    std::stable_sort(members.begin(), numbered_end, [](const Member &a, const Member &b) {
        return numerically_less(a.name, b.name);
    });
    if (members.begin() != numbered_end)
        result.next_index = saturated_value(std::prev(numbered_end)->name) + 1;

    result.items.reserve(members.size());
    result.names.reserve(members.size());
    for (auto member = members.begin(); member != members.end(); ++member) {
        const auto name = [&member] { return display_name(member->name); };
        if (member >= numbered_end)
            result.problems << QCoreApplication::translate("ChecklistFile",
                                                           "Item %1 is not named by a whole "
                                                           "number; it was put at the end of the "
                                                           "list.")
                                   .arg(name());
        if (!member->has_text) {
            result.problems << QCoreApplication::translate(
                                   "ChecklistFile", "Item %1 has no text, so it was left out.")
                                   .arg(name());
            continue;
        }
        if (!member->has_ticked_state)
            result.problems << QCoreApplication::translate("ChecklistFile",
                                                           "Item %1 has no ticked state; it is "
                                                           "shown unticked.")
                                   .arg(name());
        if (member->more_fields)
            result.problems << QCoreApplication::translate("ChecklistFile",
                                                           "Item %1 holds more than its text and "
                                                           "ticked state; the rest is not kept.")
                                   .arg(name());
        result.items.push_back({std::move(member->text), member->checked});
        result.names.push_back(
            std::int64_t(member < numbered_end ? saturated_value(member->name) : index_limit));
    }
    // Duplicate names would otherwise let the counter hand out an index that a row already has.
    result.next_index = std::max<std::uint64_t>(result.next_index, result.items.size());
    return result;
}

} // namespace checklist_file
