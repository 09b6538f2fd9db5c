#include "outside_text.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>

namespace ui {

QString clipOutsideText(const QString& text, int lines, int columns) {
    const QString cut = QStringLiteral("...");
    if (lines <= 0) return {};
    QStringList kept;
    qsizetype start = 0;
    // Only what is kept is looked at: the text may be as long as a server cares to make it.
    while (kept.size() < lines) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0) end = text.size();
        const qsizetype length = end - start;
        QString line = text.mid(start, std::min<qsizetype>(length, columns));
        if (line.endsWith('\r') && length <= columns) line.chop(1);
        for (QChar& c : line) {
            if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) c = ' ';
        }
        if (length > columns) line += cut;
        kept.append(line);
        start = end + 1;
        if (start > text.size()) return kept.join('\n');
    }
    if (start < text.size() && !kept.last().endsWith(cut)) kept.last() += cut;
    return kept.join('\n');
}

QString groupedNumber(qint64 count) {
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(count);
}

}  // namespace ui
