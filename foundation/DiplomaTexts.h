#pragma once

#include <QList>
#include <QString>

// The texts of the arithmetic diplomas in vnt.ini: one section per diploma with its opening
// line and two lines of explanation, and the section "diploma" with the school's name and
// the captions of the two signatures. The teacher program edits them, the setup program
// writes the defaults below, the pupil program prints them. In the texts "@datum",
// "@school", "@naam" and "@percentage" stand for today's date, the school's name, the
// pupil's first name and the score the diploma asks.
namespace vnt::diplomas {

inline const QString kAanhefKey = QStringLiteral("AanhefText");
inline const QString kUitleg1Key = QStringLiteral("Uitleg1Text");
inline const QString kUitleg2Key = QStringLiteral("Uitleg2Text");

inline const QString kSchoolSection = QStringLiteral("diploma");
inline const QString kSchoolKey = QStringLiteral("school");
inline const QString kSignatureTeacherKey = QStringLiteral("handtekeningleerkracht");
inline const QString kSignatureHeadKey = QStringLiteral("handtekeningdirecteur");

// What a new installation prints until the school enters its own.
inline const QString kDefaultSchool = QStringLiteral("onze school");
inline const QString kDefaultSignatureTeacher = QStringLiteral("Handtekening leerkracht:");
inline const QString kDefaultSignatureHead = QStringLiteral("Handtekening directeur:");
inline const QString kDefaultAanhef = QStringLiteral("Op @datum verklaart @school dat");
inline const QString kDefaultUitleg2 =
    QStringLiteral("@naam heeft minstens @percentage% van de sommen goed gemaakt.");

struct DiplomaSection {
    QString section;        // of vnt.ini
    QString caption;        // as the pupil's list of diplomas names it
    QString defaultUitleg1; // what the pupil has shown to know
};

// The six diplomas in the order of the pupil's list.
inline const QList<DiplomaSection>& DiplomaSections() {
    static const QList<DiplomaSection> sections = {
        {QStringLiteral("tot5text"), QStringLiteral("Optellen aftrekken tot 5"),
         QStringLiteral("de sommen optellen en aftrekken tot 5 uit het hoofd kent.")},
        {QStringLiteral("tot10text"), QStringLiteral("Optellen aftrekken tot 10"),
         QStringLiteral("de sommen optellen en aftrekken tot 10 uit het hoofd kent.")},
        {QStringLiteral("tot20text"), QStringLiteral("Optellen aftrekken tot 20"),
         QStringLiteral("de sommen optellen en aftrekken tot 20 uit het hoofd kent.")},
        {QStringLiteral("tot20over10text"),
         QStringLiteral("Optellen en aftrekken tot 20 en over het tiental"),
         QStringLiteral("de sommen optellen en aftrekken tot 20 over het tiental uit het hoofd "
                        "kent.")},
        {QStringLiteral("tafelstext"), QStringLiteral("Tafels"),
         QStringLiteral("de tafels van vermenigvuldiging uit het hoofd kent.")},
        {QStringLiteral("tot100text"), QStringLiteral("Optellen en aftrekken tot 100"),
         QStringLiteral("de sommen optellen en aftrekken tot 100 uit het hoofd kent.")},
    };
    return sections;
}

} // namespace vnt::diplomas
