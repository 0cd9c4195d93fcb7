/*
 * Maps a backslash key path onto one QSettings object and passes reads and writes to it. The
 * constructor fixes organisation, application and group, so value names are relative to that
 * group. QSettings may hold writes back until flush(), which turns a failure into an exception.
 */
#include "platform/os/UserRegistry.h"

#include <QSettings>
#include <QStringList>

namespace vnt {

RegistryKey::RegistryKey(const QString& keyPath) {
    // "\Software\Org\App\A\B" gives organisation Org, application App and group "A/B"; missing
    // parts stay empty.
    QStringList parts = keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (!parts.isEmpty() &&
        parts.first().compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    organisation_ = parts.value(0);
    application_ = parts.value(1);
    group_ = parts.mid(2).join(QLatin1Char('/'));
    settings_ = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            organisation_, application_);
    if (!group_.isEmpty())
        settings_->beginGroup(group_);
}

// Defined here because QSettings is only forward-declared in the header.
RegistryKey::~RegistryKey() = default;

bool RegistryKey::exists() const {
    return !settings_->allKeys().isEmpty();
}

bool RegistryKey::valueExists(const QString& name) const {
    return settings_->contains(name);
}

int RegistryKey::readInteger(const QString& name, int defaultValue) const {
    bool ok = false;
    // A missing value or text that is no number clears ok, so the default is returned.
    const int value = settings_->value(name).toInt(&ok);
    return ok ? value : defaultValue;
}

bool RegistryKey::readBool(const QString& name, bool defaultValue) const {
    return readInteger(name, defaultValue ? 1 : 0) != 0;
}

QString RegistryKey::readString(const QString& name, const QString& defaultValue) const {
    // A stored empty text is still valid and wins over the default.
    const QVariant value = settings_->value(name);
    return value.isValid() ? value.toString() : defaultValue;
}

void RegistryKey::writeInteger(const QString& name, int value) {
    settings_->setValue(name, value);
}

void RegistryKey::writeBool(const QString& name, bool value) {
    settings_->setValue(name, value ? 1 : 0);
}

void RegistryKey::writeString(const QString& name, const QString& value) {
    settings_->setValue(name, value);
}

void RegistryKey::flush() {
    settings_->sync();
    // Checked after sync(), which is what updates the status.
    if (settings_->status() != QSettings::NoError || !settings_->isWritable())
        throw RegistryError("De instellingen van de gebruiker kunnen niet worden opgeslagen: " +
                            settings_->fileName().toStdString());
}

} // namespace vnt
