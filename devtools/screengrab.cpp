// A developer's helper for the demo: saves a picture of the whole screen of the display it
// runs on (an Xvfb display in scripts/demo), so the start screen can be looked at.
//   pupil_screengrab FILE.png
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "gebruik: pupil_screengrab BESTAND.png\n";
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1;
    return screen->grabWindow(0).save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
