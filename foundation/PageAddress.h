#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// Which page a web page exercise may open. The page text comes from teachers and from other
// schools' exchange files, and the pupil program hands the address to the desktop: only a
// web address or a file of the installation may come out of it, never a program.
namespace vnt {

// The address a page text opens: its first line that is not blank, as an http or https
// address with a host as it stands, or as the file: address of the very file inside the
// program folder that the line names (a path relative to the program folder, an absolute
// path or a file: address), by its canonical path so nothing resolves it again against
// another folder. Nothing for anything else, and for a file that is a program.
std::optional<QUrl> PageAddress(const QString& text, const QString& programDir);
// The same rule for an address already resolved, such as a link on a shown page.
bool MayOpenPage(const QUrl& url, const QString& programDir);

} // namespace vnt
