/*
 * Translates a homework record to and from a block of bytes of fixed size, and keeps that block as
 * the pupil data file on a stick. Encoding and decoding share one table of offsets and paired put
 * and take helpers, so a field changed in one direction must be changed in the other. Decoding
 * yields nothing for a block it cannot accept, and ReadPupilDat turns that into a StickError.
 */
#include "common/homework/presentation/HuiswerkRec.h"

#include "common/homework/presentation/StickFiles.h"
#include "platform/text/Win1252.h"

#include <QtEndian>

namespace vnt::homework {

namespace {

// Byte positions in the stored record; moving one makes files already written unreadable. A name
// takes 51 bytes, its length byte and 50 characters, so the first fills 0 to 50 and the second 51
// to 101. Bytes that no field covers, such as 102 and 103, stay zero.
constexpr int kFirstNameAt = 0;
constexpr int kMapNameAt = 51;
constexpr int kPupilMapNoAt = 104;
constexpr int kPupilNoAt = 108;
constexpr int kRandomOrderAt = 120;
constexpr int kChecksumsAt = 121;
constexpr int kSkipWordCountAt = 132;
constexpr int kMaxItemsAt = 136;
constexpr int kDenkTijdAt = 140;
constexpr int kPercCorrectAt = 144;
constexpr int kListCountAt = 148;
constexpr int kAllDoneAt = 152;
constexpr int kDoneCountAt = 156;

// A length byte and up to 50 characters; the name is cut to 50 characters before it is
// encoded, so the byte count and the length agree.
void putName(QByteArray& bytes, int at, const QString& name) {
    // "Anna" at position 0 puts 4 in byte 0 and the letters in bytes 1 to 4. The second cut keeps
    // the bytes inside the field whatever length the encoder returns.
    const QByteArray encoded = encodeWin1252(name.left(kHuiswerkNameMax)).left(kHuiswerkNameMax);
    bytes[at] = char(encoded.size());
    for (int i = 0; i < encoded.size(); ++i)
        bytes[at + 1 + i] = encoded[i];
}

std::optional<QString> takeName(const QByteArray& bytes, int at) {
    // Read as unsigned, because a length byte of 200 would be negative as a signed char and slip
    // past the test against the maximum.
    const int length = static_cast<unsigned char>(bytes[at]);
    if (length > kHuiswerkNameMax)
        return std::nullopt;
    return decodeWin1252(bytes.mid(at + 1, length));
}

// Low byte first on any machine: 258 is stored as 2, 1, 0, 0. The caller must see to it that four
// bytes fit at the position.
void putInt(QByteArray& bytes, int at, std::int32_t value) {
    qToLittleEndian<std::int32_t>(value, bytes.data() + at);
}

std::int32_t takeInt(const QByteArray& bytes, int at) {
    return qFromLittleEndian<std::int32_t>(bytes.constData() + at);
}

} // namespace

QByteArray EncodeHuiswerkRec(const THuiswerkRec& rec) {
    // Starting from zeros gives the gaps and the unused tail of each name a fixed content, so
    // equal records give equal bytes.
    QByteArray bytes(kHuiswerkRecSize, '\0');
    putName(bytes, kFirstNameAt, rec.FirstName);
    putName(bytes, kMapNameAt, rec.ExerciseMapName);
    putInt(bytes, kPupilMapNoAt, rec.PupilMapNo);
    putInt(bytes, kPupilNoAt, rec.PupilNo);
    bytes[kRandomOrderAt] = rec.WillekeurigeVolgorde ? 1 : 0;
    for (int i = 0; i < int(rec.ListChecksums.size()); ++i)
        bytes[kChecksumsAt + i] = char(rec.ListChecksums[i]);
    putInt(bytes, kSkipWordCountAt, rec.SkipWordCount);
    putInt(bytes, kMaxItemsAt, rec.MaxItems);
    putInt(bytes, kDenkTijdAt, rec.DenkTijd);
    putInt(bytes, kPercCorrectAt, rec.PercCorrect);
    putInt(bytes, kListCountAt, rec.ListCount);
    putInt(bytes, kAllDoneAt, rec.AllDone);
    putInt(bytes, kDoneCountAt, rec.DoneCount);
    return bytes;
}

std::optional<THuiswerkRec> DecodeHuiswerkRec(const QByteArray& bytes) {
    // This must come before any field is read, since the take helpers do not check that their
    // position lies inside the block.
    if (bytes.size() != kHuiswerkRecSize)
        return std::nullopt;
    const std::optional<QString> first = takeName(bytes, kFirstNameAt);
    const std::optional<QString> map = takeName(bytes, kMapNameAt);
    if (!first || !map)
        return std::nullopt;
    THuiswerkRec rec;
    rec.FirstName = *first;
    rec.ExerciseMapName = *map;
    rec.PupilMapNo = takeInt(bytes, kPupilMapNoAt);
    rec.PupilNo = takeInt(bytes, kPupilNoAt);
    // Any value but zero reads as true, though encoding writes just 0 or 1.
    rec.WillekeurigeVolgorde = bytes[kRandomOrderAt] != 0;
    for (int i = 0; i < int(rec.ListChecksums.size()); ++i)
        rec.ListChecksums[i] = static_cast<std::uint8_t>(bytes[kChecksumsAt + i]);
    rec.SkipWordCount = takeInt(bytes, kSkipWordCountAt);
    rec.MaxItems = takeInt(bytes, kMaxItemsAt);
    rec.DenkTijd = takeInt(bytes, kDenkTijdAt);
    rec.PercCorrect = takeInt(bytes, kPercCorrectAt);
    rec.ListCount = takeInt(bytes, kListCountAt);
    rec.AllDone = takeInt(bytes, kAllDoneAt);
    rec.DoneCount = takeInt(bytes, kDoneCountAt);
    return rec;
}

void WritePupilDat(const QString& mount, const THuiswerkRec& rec) {
    WriteStickFile(mount, kPupilDatName, EncodeHuiswerkRec(rec));
}

void ReadPupilDat(const QString& mount, THuiswerkRec& rec) {
    // One byte more than a record, so a longer file is told apart from a record.
    const std::optional<QByteArray> bytes =
        ReadStickFile(mount, kPupilDatName, kHuiswerkRecSize + 1);
    // No bytes from the stick, a wrong size and a bad name length all end in the same error.
    const std::optional<THuiswerkRec> read = bytes ? DecodeHuiswerkRec(*bytes) : std::nullopt;
    if (!read)
        throw StickError(kPupilDataMissingText);
    // Assigned only after the whole record is decoded, so after a throw the caller's record is
    // unchanged.
    rec = *read;
}

} // namespace vnt::homework
