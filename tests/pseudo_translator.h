#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTranslator>

// A made-up language for the tests: every message, the program's and Qt's, comes back with its
// letters accented, each word 40 % longer, and in brackets: "Delete All" reads "[Ðéļéţééé Åļļļļ]".
// A text on screen with a plain letter outside brackets never went through translation; one cut
// short lacks its closing bracket. Placeholders (%1, %L2, %n, %Ln), the letter after & and the
// patterns at the end of a file filter, "(*.json)", keep working.
class PseudoTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *source, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(context);
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        // Which way the layout goes is read from a message; it stays the source's.
        if (!source || !*source || qstrcmp(source, "QT_LAYOUT_DIRECTION") == 0)
            return {};
        const QString text = QString::fromUtf8(source);
        // A file dialog's filters are split at ";;", each with its patterns at the end.
        QStringList parts = text.split(QStringLiteral(";;"));
        for (QString &part : parts)
            part = pseudo(part);
        return parts.join(QStringLiteral(";;"));
    }

    // The text with every bracketed part taken out, innermost first, and the file name patterns,
    // which are not words: what escaped translation.
    static QString untranslated_part(QString text)
    {
        static const QRegularExpression bracketed(QStringLiteral("\\[[^\\[\\]]*\\]"));
        static const QRegularExpression patterns(QStringLiteral("\\(\\*[^)]*\\)"));
        while (text.contains(bracketed))
            text.remove(bracketed);
        return text.remove(patterns);
    }

    // Whether a text shown to the user came through translation whole.
    static bool translated(const QString &text)
    {
        static const QRegularExpression plain_letter(QStringLiteral("[A-Za-z]"));
        return !untranslated_part(text).contains(plain_letter);
    }

private:
    static QString pseudo(const QString &text)
    {
        static const QRegularExpression kept(QStringLiteral("%L?(\\d+|n)|&&"));
        // A filter's patterns end it, outside the brackets.
        static const QRegularExpression patterns(QStringLiteral("\\s*\\(\\*[^)]*\\)$"));
        const qsizetype end = text.indexOf(patterns);
        const QString words = end < 0 ? text : text.first(end);
        QString out = QStringLiteral("[");
        qsizetype at = 0;
        for (auto match = kept.globalMatch(words); match.hasNext();) {
            const auto found = match.next();
            out += longer_words(words.mid(at, found.capturedStart() - at));
            out += found.captured();
            at = found.capturedEnd();
        }
        out += longer_words(words.mid(at)) + u']';
        return end < 0 ? out : out + text.sliced(end);
    }

    // Each word's letters accented, and its last letter repeated to make it 40 % longer.
    static QString longer_words(const QString &text)
    {
        QString out;
        qsizetype word = 0;
        const auto end_word = [&out, &word] {
            if (word > 0)
                out += QString(out.back()).repeated((word * 4 + 9) / 10);
            word = 0;
        };
        for (const QChar c : text) {
            const QChar accented = accent(c);
            if (accented != c || c.isLetter()) {
                out += accented;
                ++word;
            } else {
                end_word();
                out += c;
            }
        }
        end_word();
        return out;
    }

    static QChar accent(QChar c)
    {
        static const QString plain =
            QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
        static const QString accented =
            QStringLiteral("åƀçðéƒĝĥîĵķļɱñöþǫŕšţûṽŵẋýžÅƁÇÐÉƑĜĤÎĴĶĻṀÑÖÞǪŔŠŢÛṼŴẊÝŽ");
        const qsizetype at = plain.indexOf(c);
        return at < 0 ? c : accented.at(at);
    }
};
