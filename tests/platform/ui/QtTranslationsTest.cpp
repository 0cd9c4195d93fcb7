#include "platform/ui/QtTranslations.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace vnt;

namespace {

// Qt's standard dialogs take their buttons and labels from Qt's translations; once the
// Dutch ones are loaded they speak Dutch. The package list installs them.
TEST(QtTranslations, TheStandardDialogsSpeakDutch) {
    ASSERT_TRUE(InstallDutchQtTranslations()) << "qt6-translations-l10n is not installed";
    EXPECT_TRUE(InstallDutchQtTranslations()) << "a second call keeps the first";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annuleren");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Zoeken in:");
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), "Afdrukken");
}

} // namespace
