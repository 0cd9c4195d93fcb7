/*
 * Creates widgets for the tool's pages, places them at fixed coordinates and returns plain
 * pointers; each widget gets the given parent as its owner. The text helpers build on AddLabel and
 * change the font, colour or wrapping. OnClick and FollowGrowth add behaviour to widgets that
 * exist already, the first through an event filter and the second through the signals of a
 * PanelGrowth.
 */
#include "tools/cdb/forms/CdbFormParts.h"

#include "platform/dbwidgets/BoundWidgets.h"
#include "platform/dbwidgets/DbGrid.h"
#include "tools/cdb/core/PanelGrowth.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

namespace vnt::cdb {

namespace {

// A label that reports clicks, for the links and the header picture.
class ClickFilter : public QObject {
public:
    ClickFilter(QObject* parent, std::function<void()> onClick)
        : QObject(parent), onClick_(std::move(onClick)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Acts on the release of whichever mouse button, and returns true so that the widget
        // itself no longer gets that release. Other events go on unchanged.
        if (event->type() == QEvent::MouseButtonRelease) {
            onClick_();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onClick_;
};

} // namespace

QLabel* AddLabel(const QString& text, QWidget* parent, int x, int y, int w, int h) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, w, h);
    return l;
}

QLabel* AddNote(const QString& text, QWidget* parent, int x, int y, int w, int h) {
    auto* l = AddLabel(text, parent, x, y, w, h);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QLabel* AddHeading(const QString& text, QWidget* parent, int x, int y, int w) {
    auto* l = AddLabel(text, parent, x, y, w);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QPushButton* AddButton(const QString& text, QWidget* parent, int x, int y, int w) {
    auto* b = new QPushButton(text, parent);
    b->setGeometry(x, y, w, 28);
    return b;
}

QLabel* AddLink(const QString& text, QWidget* parent, int x, int y, int w) {
    auto* l = AddLabel(text, parent, x, y, w);
    l->setCursor(Qt::PointingHandCursor);
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    l->setPalette(p);
    return l;
}

db::TableModel::Column ReadOnlyColumn(const QString& field, const QString& title, int width) {
    db::TableModel::Column c;
    c.field = field;
    c.title = title;
    c.readOnly = true;
    c.displayWidth = width;
    return c;
}

db::DbGrid* AddGrid(db::Table& table, QWidget* parent, const QList<db::TableModel::Column>& columns,
                    const QRect& place) {
    auto* g = new db::DbGrid(table, parent);
    g->setColumns(columns);
    g->setReadOnly(true);
    g->setRowSelect(true);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    g->setGeometry(place);
    return g;
}

db::DbLineEdit* AddEdit(db::Table& table, const QString& field, QWidget* parent, int x, int y,
                        int w) {
    auto* e = new db::DbLineEdit(parent);
    e->bind(&table, field);
    e->setGeometry(x, y, w, 24);
    return e;
}

void LabelEdit(QLabel* label, db::DbLineEdit* edit) {
    label->setBuddy(edit);
    // The caption loses the mnemonic sign and the final colon: "&Naam groep:" becomes "Naam
    // groep".
    QString caption = label->text().remove(QLatin1Char('&')).trimmed();
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    edit->link().setDisplayLabel(caption);
}

void PaintBackground(QWidget* widget, TColor color) {
    // Qt leaves a child widget's background unpainted by default, so without this the palette
    // colour may not show.
    widget->setAutoFillBackground(true);
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colorFromBgr(color));
    widget->setPalette(p);
}

void OnClick(QWidget* widget, std::function<void()> action) {
    // The filter is a child of the widget it watches, so it is deleted with it and needs no other
    // owner.
    widget->installEventFilter(new ClickFilter(widget, std::move(action)));
}

// openOption is held by reference as long as the connection exists, so it must outlive the signals
// of growth; a local variable of the caller would not do. Deleting panel or link ends the
// connection that has it as receiver.
void FollowGrowth(PanelGrowth* growth, QWidget* panel, QLabel* link, bool& openOption) {
    QObject::connect(growth, &PanelGrowth::heightChanged, panel,
                     [panel](int height) { panel->resize(panel->width(), height); });
    QObject::connect(growth, &PanelGrowth::finished, link, [growth, link, &openOption](bool open) {
        link->setText(growth->linkText());
        openOption = open;
    });
}

} // namespace vnt::cdb
