#pragma once

#include <QString>
#include <QUrl>

namespace vnt::lists {

// The page a web page exercise may show: an http or https address with a host, or a file
// inside the program folder (a path relative to it, or a file: address or absolute path
// that lies inside it). Anything else gives an empty URL, so a list text never makes the
// window open a file elsewhere on the computer or run another scheme.
// The address is the first line of the list text that is not blank.
QUrl PageUrl(const QString& listText, const QString& programDir);
// Whether a link on a shown page may be followed: the same rule for a resolved URL.
bool MayShowUrl(const QUrl& url, const QString& programDir);
// What the window shows instead of a page it may not open.
QString PageRefusedText(const QString& address);

} // namespace vnt::lists
