#pragma once

#include <QString>

// The names by which the programs of an installation find each other on one computer: the
// titles they announce and the locks that keep one copy of each per user. Every program
// and the tools read them here, so a program looks for the very name the other announces.
namespace vnt {

// The pupil program: its announced title and the lock it holds for its whole life.
inline const QString kPupilTitle = QStringLiteral("Vennolt leerling");
inline const QString kPupilCopyLockName = QStringLiteral("VNTNETPupilCopy");

// The teacher program: the pupil program refuses activation while it is absent.
inline const QString kTeacherTitle = QStringLiteral("Vennolt 3 leraar");
inline const QString kTeacherCopyLockName = QStringLiteral("VNTNetCopy");

// The maintenance program of the installation: while it runs, pupils and teachers may not
// work.
inline const QString kMaintenanceTitle = QStringLiteral("Vennolt onderhoud");

// The central database tool.
inline const QString kCdbTitle = QStringLiteral("Zaxo Software Centrale Database");
inline const QString kCdbCopyLockName = QStringLiteral("CDBZAXOCopy");

// The care overview.
inline const QString kOrvekTitle = QStringLiteral("Zaxo Orvek");
inline const QString kOrvekApplicationTitle = QStringLiteral("Orvek Zaxo Software");

} // namespace vnt
