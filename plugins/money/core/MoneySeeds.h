#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The starting content of the money exercises: a list per page and the named pictures
// those lists use (an amount per memory card, the articles that are bought).
namespace vnt::money {

struct MoneySeedList {
    int page;
    QString key;
    QString name;
    QStringList lines;
};
QList<MoneySeedList> MoneySeedLists();

struct NamedFigure {
    QString name;
    QByteArray png;
};
// Every picture the seed lists name, drawn by the project.
QList<NamedFigure> MoneySeedFigures();

} // namespace vnt::money
