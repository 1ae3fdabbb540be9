#include "storage/list_append.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace checklist_file {
namespace {

constexpr std::string_view text_field = "\": {\n        \"text\": \"";
constexpr std::string_view checked_field = "\",\n        \"checked\": ";

// Walks a file the way `encode` lays it out; any other byte stops it.
class Scanner {
public:
    explicit Scanner(const QByteArray &bytes)
        : at(bytes.constData())
        , end(bytes.constData() + bytes.size())
    {
    }

    bool take(std::string_view expected)
    {
        if (std::size_t(end - at) < expected.size() ||
            std::memcmp(at, expected.data(), expected.size()) != 0)
            return false;
        at += expected.size();
        return true;
    }

    bool take_number(std::uint64_t number)
    {
        char digits[24];
        const auto [last, error] = std::to_chars(std::begin(digits), std::end(digits), number);
        return take(std::string_view(digits, std::size_t(last - digits)));
    }

    // A string's characters up to its closing quote, as `encode` escapes them: printable ASCII,
    // the short escapes and \u with whole surrogate pairs.
    bool take_text()
    {
        while (at < end && *at != '"') {
            const auto byte = static_cast<unsigned char>(*at);
            if (byte < 0x20 || byte >= 0x80)
                return false;
            if (byte != '\\') {
                ++at;
                continue;
            }
            if (++at == end)
                return false;
            if (*at && std::strchr("\"\\bfnrt", *at)) {
                ++at;
                continue;
            }
            const int unit = take_unit();
            if (unit >= 0xDC00 && unit <= 0xDFFF)
                return false;
            if (unit >= 0xD800 && unit <= 0xDBFF) {
                const int low = take("\\") ? take_unit() : -1;
                if (low < 0xDC00 || low > 0xDFFF)
                    return false;
            } else if (unit < 0) {
                return false;
            }
        }
        return at < end;
    }

    bool at_end() const { return at == end; }

private:
    // "u" and four hex digits, as a number; -1 if not.
    int take_unit()
    {
        if (end - at < 5 || *at != 'u')
            return -1;
        int unit = 0;
        const auto [last, error] = std::from_chars(at + 1, at + 5, unit, 16);
        if (error != std::errc() || last != at + 5)
            return -1;
        at += 5;
        return unit;
    }

    const char *at;
    const char *end;
};

// How many items the file holds, if it is laid out exactly as `encode` writes it.
std::optional<std::uint64_t> encoded_items(const QByteArray &file)
{
    if (file == "{}")
        return 0;
    Scanner scanner(file);
    if (!scanner.take("{\n"))
        return std::nullopt;
    for (std::uint64_t count = 0;; ++count) {
        if (!scanner.take("    \"") || !scanner.take_number(count) || !scanner.take(text_field) ||
            !scanner.take_text() || !scanner.take(checked_field) ||
            !(scanner.take("true") || scanner.take("false")) || !scanner.take("\n    }"))
            return std::nullopt;
        if (scanner.take(",\n"))
            continue;
        if (scanner.take("\n}") && scanner.at_end())
            return count + 1;
        return std::nullopt;
    }
}

} // namespace

std::optional<QByteArray> appended(const QByteArray &file, const std::vector<LoadedItem> &items)
{
    const std::optional<std::uint64_t> count = encoded_items(file);
    if (!count)
        return std::nullopt;
    std::vector<StoredItem> added;
    for (const LoadedItem &item : items)
        added.push_back({*count + added.size(), item.text, item.checked});
    if (*count == 0)
        return encode(added);
    if (added.empty())
        return file;
    QByteArray bytes = file.first(file.size() - 2);
    for (const StoredItem &item : added)
        bytes += ",\n" + encode_member(item);
    return bytes + "\n}";
}

} // namespace checklist_file
