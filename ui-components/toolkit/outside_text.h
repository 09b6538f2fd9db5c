#pragma once
// Text that comes from outside the kit (a server's reply, a downloaded file) and is shown in a box: anyone
// on the way may have sent it, so it is cut to a few short lines before a window is sized to it.
#include <QString>

namespace ui {

// At most `lines` lines of at most `columns` characters each, control characters shown as blanks; a
// line or a text that was cut ends with "...".
QString clipOutsideText(const QString& text, int lines = 3, int columns = 120);

// A count as people read it: "131,072".
QString groupedNumber(qint64 count);

}  // namespace ui
