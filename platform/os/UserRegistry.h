#pragma once

#include <QString>
#include <QVariant>
#include <memory>
#include <stdexcept>

class QSettings;

namespace vnt {

// Raised when a key of the user's registry cannot be written.
class RegistryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A key of the current user's registry, kept with QSettings in the native format. The key
// path "\Software\<organisation>\<application>\<sub\keys>" names the organisation and the
// application; deeper parts become groups.
class RegistryKey {
public:
    explicit RegistryKey(const QString& keyPath);
    ~RegistryKey();
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    // True when the key holds at least one value.
    bool exists() const;
    bool valueExists(const QString& name) const;
    int readInteger(const QString& name, int defaultValue = 0) const;
    // Booleans are stored as the numbers 0 and 1.
    bool readBool(const QString& name, bool defaultValue = false) const;
    QString readString(const QString& name, const QString& defaultValue = {}) const;

    void writeInteger(const QString& name, int value);
    void writeBool(const QString& name, bool value);
    void writeString(const QString& name, const QString& value);
    // Writes through to the store; raises RegistryError when that fails.
    void flush();

    QString organisation() const { return organisation_; }
    QString application() const { return application_; }

private:
    QString organisation_;
    QString application_;
    QString group_;
    std::unique_ptr<QSettings> settings_;
};

} // namespace vnt
