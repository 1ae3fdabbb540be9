/*
 * Finds a text's direction by walking its code points to the first strong letter outside any
 * isolate; a text without one takes the given neutral direction.
 */
#include "model/text_direction.h"

#include <QChar>

#include <algorithm>

Qt::LayoutDirection text_direction(QStringView text, Qt::LayoutDirection neutral)
{
    // Letters inside an isolate (LRI, RLI or FSI up to its PDI) do not count for the paragraph.
    int isolates = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // A surrogate pair is joined so a letter beyond the first plane is judged by its own
        // direction.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        switch (QChar::direction(c)) {
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
            ++isolates;
            break;
        case QChar::DirPDI:
            // An unmatched PDI leaves the count at zero, so "a" after a stray PDI still gives left
            // to right.
            isolates = std::max(0, isolates - 1);
            break;
        case QChar::DirL:
            if (!isolates)
                return Qt::LeftToRight;
            break;
        case QChar::DirR:
        case QChar::DirAL:
            if (!isolates)
                return Qt::RightToLeft;
            break;
        default:
            break;
        }
    }
    return neutral;
}
