// vntsetup: creates an installation's databases with their seed content.
#include "platform/db/DbError.h"
#include "platform/db/Session.h"
#include "setup/lib/Installation.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

// The exit status tells a calling script how the run went: 0 when the installation is made, 2 when
// the database layer reports that a table already exists, 1 for another database error.
int main(int argc, char** argv) {
    // The seed pictures are drawn with text, which needs the fonts of a GUI application;
    // without a display the off-screen platform serves.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable has to be set before this line, because the QGuiApplication
    // constructor loads the platform plugin. A QT_QPA_PLATFORM set by the user is left as it is.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vntsetup"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Maakt de databases van een Vennolt-installatie aan: alle tabellen, de "
                       "schermen, een startset oefenmappen en sommenlijsten."));
    parser.addHelpOption();
    const QCommandLineOption demo(
        QStringLiteral("demo"), QStringLiteral("Een demo-installatie met groepen en leerlingen."));
    const QCommandLineOption overwrite(
        QStringLiteral("overwrite"),
        QStringLiteral("Bestaande tabellen vervangen (hun gegevens gaan verloren)."));
    const QCommandLineOption group(
        QStringLiteral("group"),
        QStringLiteral("Alleen de leden van deze groep mogen de gegevens gebruiken (standaard: "
                       "elke gebruiker van deze computer)."),
        QStringLiteral("groep"));
    const QCommandLineOption teachers(
        QStringLiteral("teachers"),
        QStringLiteral("De groep van de leerkrachten: alleen zij mogen het leerkrachtwachtwoord "
                       "(options.ini), de instellingen (vnt.ini) en de map export veranderen "
                       "(standaard: de groep van --group). Een eigen groep van de "
                       "leerkrachten leest en verandert ook het e-mailaccount (mail.ini)."),
        QStringLiteral("groep"));
    const QCommandLineOption postOffice(
        QStringLiteral("post-office"),
        QStringLiteral("De gebruiker waaronder het leerlingprogramma van het postkantoor werkt: "
                       "die mag het e-mailaccount (mail.ini) lezen, naast de groep van --teachers "
                       "(standaard: alleen die groep en de beheerder)."),
        QStringLiteral("gebruiker"));
    parser.addOption(demo);
    parser.addOption(postOffice);
    parser.addOption(overwrite);
    parser.addOption(group);
    parser.addOption(teachers);
    parser.addPositionalArgument(
        QStringLiteral("map"),
        QStringLiteral("De hoofdmap van de installatie (standaard: de map boven dit programma)."));
    // process() ends the program itself after --help or an unknown option, so nothing below runs,
    // and no database is touched, on a faulty command line.
    parser.process(app);

    vnt::setup::InstallOptions options;
    const QStringList args = parser.positionalArguments();
    // Without an argument the root is the folder above the program's own: a program in
    // /opt/vnt/bin gives /opt/vnt/bin/.., which absolutePath() below shortens to /opt/vnt. A
    // relative argument is taken from the current working folder.
    options.root = args.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/..")
                                  : args.first();
    options.root = QDir(options.root).absolutePath();
    options.demo = parser.isSet(demo);
    options.overwrite = parser.isSet(overwrite);
    // value() gives an empty string for an option that was left out, so an omitted group and an
    // empty one look the same to CreateInstallation.
    options.group = parser.value(group);
    options.teachers = parser.value(teachers);
    options.postOffice = parser.value(postOffice);

    QTextStream out(stdout);
    QTextStream err(stderr);
    try {
        // The session lives inside the try block, so it is already destroyed when the handler
        // below writes its error.
        vnt::db::Session session(QStringLiteral("vntsetup"));
        const vnt::setup::InstallResult result = vnt::setup::CreateInstallation(options, session);
        // The messages come with the result, so they are printed only when the whole installation
        // succeeded; after an exception only the error appears.
        for (const QString& line : result.messages)
            out << line << '\n';
        out << QStringLiteral("Installatie klaar in %1.").arg(result.programFolder) << '\n';
        return 0;
    } catch (const vnt::db::DbError& e) {
        err << e.message() << '\n';
        if (!e.detail().isEmpty())
            err << e.detail() << '\n';
        // Status 2 sets apart the case that --overwrite is meant for.
        return e.code() == vnt::db::DbError::Code::TableExists ? 2 : 1;
    }
}
