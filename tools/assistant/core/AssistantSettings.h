#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>

namespace vnt::assistant {

// The two settings of the assistant in vnt.ini of the program folder.
struct AssistantSettings {
    bool trimResults = true;                 // [optimalisatie] "resize results"
    QString keepText = QStringLiteral("40"); // [optimalisatie] "maxresults", as typed
};

// Reads them from the ini file; sections and keys are found without regard to case, a
// missing file or key gives the default.
AssistantSettings ReadAssistantSettings(const QString& iniFile);
// Writes them back as [Optimalisatie] "MaxResults" and "Resize results" ("true"/"false").
// False when the file could not be written.
bool WriteAssistantSettings(const QString& iniFile, const AssistantSettings& settings);

// A text that is not a whole number, with the message the user sees.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString& text);
    QString message() const { return QString::fromUtf8(what()); }
};

// The decimal value of a text; throws ConversionError when it is none.
int WholeNumber(const QString& text);

// At most this many results are kept of every pupil, whatever was typed.
inline constexpr int kMostResultsKept = 50;

// The number of results kept per pupil for a typed number, or 0 when the number must be
// refused: keeping fewer than one would delete every result of every pupil. Only a run
// that trims asks; one that does not trim never deletes a result.
int ResultsToKeep(int typed);

// Whether the command line asks for the silent run: the first argument exactly "stil".
bool IsSilentRun(const QStringList& arguments);

} // namespace vnt::assistant
