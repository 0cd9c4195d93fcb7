// A demo screen for developers: cards to drag onto sums, a sum that glides to and fro, a
// menu cell with its hover script, a blinking cell, a progress bar and a picture with a
// see-through ground. Run with --grab FILE.png [--after MS] to save the window and quit.
#include "engine/cell/WordBankCell.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPainter>
#include <QTimer>
#include <QWidget>

using namespace vnt;

namespace {

// The parent widget owns the cell, so callers use the pointer only for further settings and never
// delete it. Text is centred unless the caller sets another alignment afterwards.
TWordBankCell* cell(QWidget* parent, const QString& id, const QRect& bounds, const QString& text) {
    auto* c = new TWordBankCell(parent);
    c->SetCellID(id);
    c->setGeometry(bounds);
    c->SetCellText(text);
    c->SetTextAlign(taCenterCenter);
    return c;
}

// The image format has no alpha channel, so the ground around the coin is painted in one solid
// colour that the coin itself does not use.
QImage coin() {
    QImage image(48, 48, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    QPainter painter(&image);
    painter.setBrush(QColor(230, 180, 40));
    painter.setPen(QPen(QColor(150, 110, 20), 3));
    painter.drawEllipse(QRect(3, 3, 41, 41));
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("€1"));
    return image;
}

} // namespace

// The cells are children of the window, which lives on the stack until the event loop ends, so
// they go when it goes. Handlers are set before the window is shown, and the first movements and
// flashes start after that.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption grab(QStringLiteral("grab"), QStringLiteral("Save the window to FILE."),
                            QStringLiteral("file"));
    QCommandLineOption after(QStringLiteral("after"), QStringLiteral("Grab after MS ms."),
                             QStringLiteral("ms"), QStringLiteral("600"));
    parser.addOptions({grab, after});
    parser.process(app);

    QWidget screen;
    screen.setWindowTitle(QStringLiteral("Cellen"));
    screen.resize(800, 520);
    QPalette palette = screen.palette();
    palette.setColor(QPalette::Window, colorFromBgr(0x0055BFD4));
    screen.setPalette(palette);
    screen.setAutoFillBackground(true);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(19);
    screen.setFont(font);

    auto* menu = cell(&screen, "menu", {20, 20, 260, 49}, QStringLiteral("Oefenen"));
    menu->SetRoundedCorners(true);
    menu->SetRoundCornerWidth(20);
    menu->SetRoundCornerHeight(20);
    menu->SetLineColor(0x69D200);
    menu->SetLineWidth(3);
    menu->SetTextAlign(taTopLeft);
    menu->SetCellTextHMarge(40);
    menu->SetCellTextVMarge(12);
    // The colour set on leaving is the same value as the line colour given above; change both
    // together, or the border will not return to its first colour.
    menu->SetScriptText({"onmouseenter;", "ThisCell.LineColor:=clGreen;", "end;", "onmouseleave;",
                         "ThisCell.LineColor:=$0069D200;", "end;"});

    // Sums with a slot for the answer; dropped cards glide into their middle.
    const QStringList sums{"7 + 5 = [12]", "9 + 4 = [13]", "6 + 8 = [14]"};
    // Rows are 60 apart and cells 47 high, which leaves 13 between them. Each sum ends at x 242
    // and its slot starts at 250. The ids of sums, slots and cards start at 1, 20 and 101, so they
    // do not overlap in this small set.
    for (int i = 0; i < sums.size(); ++i) {
        auto* sum = cell(&screen, QString::number(i + 1), {20, 100 + 60 * i, 222, 47}, sums[i]);
        sum->SetBackColor(0x00874251);
        sum->SetFontColor(clWhite);
        sum->SetTextAlign(taCenterLeft);
        sum->SetCellTextHMarge(10);
        auto* slot = cell(&screen, QString::number(20 + i), {250, 100 + 60 * i, 80, 47}, "?");
        slot->SetBackColor(0x00CAA0D0);
        slot->SetMagneticAlign(maCenter);
    }
    // The answers are not in the order of the sums: "12" is the second card, but belongs to the
    // first sum.
    const QStringList answers{"13", "12", "14"};
    QList<TWordBankCell*> cards;
    for (int i = 0; i < answers.size(); ++i) {
        auto* card =
            cell(&screen, QString::number(101 + i), {400 + 88 * i, 104, 72, 40}, answers[i]);
        card->SetCanMove(true);
        card->SetMoveSpeed(16);
        card->SetMoveStep(18);
        card->SetMinCollisionSize(20);
        card->SetBackColor(clWhite);
        card->SetLineColor(clNavy);
        card->SetLineWidth(2);
        cards << card;
    }

    // A sum that glides from side to side on its own.
    auto* glider = cell(&screen, "glijder", {20, 300, 160, 44}, QStringLiteral("3 x 4 = [12]"));
    glider->SetBackColor(clYellow);
    glider->SetIgnoreCollision(true);
    // Each arrival starts the next trip: from 600 it goes to 20, and from 20 back to 600. The
    // first MoveTo after the window is shown sets this going.
    glider->OnEndMove = [](TWordBankCell* sender, int x, int) {
        sender->MoveTo(x < 300 ? 600 : 20, 300);
    };

    auto* blinker = cell(&screen, "knipper", {20, 370, 160, 44}, QStringLiteral("Goed zo!"));
    blinker->SetFlashColor(clLime);
    // The end of one series of flashes starts the next, so the blinking goes on until the program
    // ends.
    blinker->OnEndFlash = [](TWordBankCell* sender) { sender->Flash(6); };

    auto* progress = cell(&screen, "voortgang", {220, 370, 200, 44}, QStringLiteral("7 van 10"));
    progress->SetProgressBar(true);
    progress->SetProgressBarColor(clGreen);
    progress->SetProgressBarPosition(7);

    auto* money = cell(&screen, "munt", {460, 360, 80, 64}, QString());
    money->SetBackColor(clCream);
    money->SetPicture(coin());

    auto* input = cell(&screen, "invoer", {580, 360, 200, 44}, QStringLiteral("8 + 7 = [15]"));
    input->SetTextInputCell(true);
    input->SetTextAlign(taCenterLeft);
    input->PrepareInputCell();
    // The cell is prepared for input first, and then gets "1", the first digit of the answer 15.
    input->KeyBoard('1');

    screen.show();
    glider->MoveTo(600, 300);
    blinker->Flash(6);
    // One card has been dropped already and glides into its slot.
    cards[1]->move(256, 104);
    cards[1]->CheckCollision();
    // This is the middle of the first slot: a card of 72 x 40 in a slot of 80 x 47 at (250, 100)
    // leaves 4 at the side and 3 above, so (254, 103). Moving the slot or resizing the card
    // changes these numbers.
    cards[1]->MoveTo(254, 103);

    if (parser.isSet(grab)) {
        const QString file = parser.value(grab);
        // The file name is captured by value, because the local variable is gone before the timer
        // fires. A delay that is not a number becomes 0, so the picture is taken as soon as the
        // event loop runs.
        QTimer::singleShot(parser.value(after).toInt(), &screen, [&screen, file] {
            screen.grab().save(file);
            QApplication::quit();
        });
    }
    return app.exec();
}
