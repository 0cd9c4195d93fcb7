#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace vnt::homework {

// The pupil record of a homework stick, the whole content of pupil.dat: 160 bytes,
// little-endian. The home practice program reads it and updates the progress fields.
struct THuiswerkRec {
    QString FirstName;       // at most 50 characters of the Windows code page
    QString ExerciseMapName; // at most 50 characters
    std::int32_t PupilMapNo = 0;
    std::int32_t PupilNo = 0;
    bool WillekeurigeVolgorde = false;
    std::array<std::uint8_t, 10> ListChecksums{}; // byte i: the checksum of list file i
    std::int32_t SkipWordCount = 0;
    std::int32_t MaxItems = 0;
    std::int32_t DenkTijd = 0; // seconds
    std::int32_t PercCorrect = 0;
    std::int32_t ListCount = 0; // list files written, 0 to 10
    std::int32_t AllDone = 0;   // 1 once the pupil finished every exercise at home
    std::int32_t DoneCount = 0; // exercises finished at home

    bool operator==(const THuiswerkRec&) const = default;
};

inline constexpr int kHuiswerkRecSize = 160;
// The longest name a length byte of the record may give.
inline constexpr int kHuiswerkNameMax = 50;

// The 160 bytes of the record; names are cut to 50 characters, every byte not a field is 0.
QByteArray EncodeHuiswerkRec(const THuiswerkRec& rec);
// The record from pupil.dat; nothing when the bytes are not exactly 160 or a name's
// length byte is above 50.
std::optional<THuiswerkRec> DecodeHuiswerkRec(const QByteArray& bytes);

// The sentence for a stick whose pupil record is missing or not a record.
inline const QString kPupilDataMissingText =
    QStringLiteral("Ik kan de leerlinggegevens niet vinden op de usb-stick");

// Writes the record as pupil.dat of the stick on mount, whole or not at all; raises
// StickError.
void WritePupilDat(const QString& mount, const THuiswerkRec& rec);
// Reads pupil.dat of the stick on mount into rec; raises StickError with
// kPupilDataMissingText when it is missing, a link, or not a record.
void ReadPupilDat(const QString& mount, THuiswerkRec& rec);

} // namespace vnt::homework
