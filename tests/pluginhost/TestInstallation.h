#pragma once

#include "platform/db/Session.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace vnt::test {

// A throw-away installation made by the setup code, with room for the data a drill test
// needs: pupils with their settings record, sum lists and exercises in a map.
class TestInstallation {
public:
    explicit TestInstallation(const QString& root);

    QString root() const { return root_; }
    QString programFolder() const { return programFolder_; }
    db::Session& session() { return session_; }

    // A pupil with a settings record; fields given in settings override the defaults.
    void addPupil(int pupilNo, const QString& firstName, const QVariantMap& settings = {});
    void addSumList(int wordListNo, const QStringList& lines);
    void addExercise(int exerciseNo, int mapNo, int orderNo, int page, const QString& name,
                     int screen, int wordListNo, int tag = 0);

    void updateSettings(int pupilNo, const QVariantMap& fields);
    QVariantMap settings(int pupilNo);
    // The pupil's results rows, oldest first.
    QList<QVariantMap> results(int pupilNo);
    int resultCount();

private:
    QString root_;
    QString programFolder_;
    db::Session session_{QStringLiteral("TestInstallation")};
};

} // namespace vnt::test
