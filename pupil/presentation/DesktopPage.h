#pragma once

#include <QString>
#include <QUrl>
#include <functional>

namespace vnt::pupil {

// The desktop's opener as the pupil program hands it a page.
struct DesktopOpener {
    QString program = QStringLiteral("xdg-open");
    // How long the opener may take to tell whether it opened the page.
    int waitMs = 4000;
    // Waits a while with the screen alive; a plain sleep when not given.
    std::function<void(int ms)> pause;
};

// Hands the address to the desktop's opener and tells whether the page was opened. The
// opener's exit status says so: 0 is opened; any other ("no method available", no
// browser), or an opener that cannot be started, opened nothing. An opener still running
// after the wait shows the page in a program it runs in its place (a browser it started
// itself), so that counts as opened; it is left running when the call returns.
bool OpenPageWithDesktop(const QUrl& address, const DesktopOpener& opener = {});

} // namespace vnt::pupil
