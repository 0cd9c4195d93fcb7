/*
 * Checks the settings the programs share: the CFG record kept in a registry that QSettings stores
 * as files, and the report, diploma and lock settings read from ini files. Results land in globals
 * such as CFG, DoSavePSums and DiplomaPicture, so a test must reset or reread them and cannot
 * count on the values an earlier test left. The fixture points the main folder and the registry at
 * a fresh temporary tree before each test.
 */
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "foundation/XStr.h"
#include "platform/os/UserRegistry.h"
#include "tests/foundation/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;
using test::writeBytes;

namespace {

// A throw-away installation tree and a registry of its own, so the real user's settings
// are never touched.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder cdbzaxo must lie beside vntnet3, since options.ini is looked up there and not
        // in the program folder.
        QDir(root_.path()).mkpath("vntnet3");
        QDir(root_.path()).mkpath("cdbzaxo");
        QDir(root_.path()).mkpath("registry");
        mainDir_ = root_.filePath("vntnet3");
        SetMainDir(mainDir_);
        // QSettings uses this path for objects made afterwards, so it has to be set before a test
        // touches the registry.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           root_.filePath("registry"));
    }
    // The main folder outlives the fixture, while the tree it points to is deleted with root_.
    void TearDown() override { SetMainDir({}); }

    QTemporaryDir root_;
    QString mainDir_;
};

} // namespace

TEST_F(SettingsTest, FirstStartLeavesDefaultsAndWritesNothing) {
    // CFG may still hold values from another test, so it is put back to its initial state before
    // reading.
    CFG = TCFG{};
    ReadCFG();
    EXPECT_TRUE(CFG.ShowLastResults);
    EXPECT_EQ(CFG.LimitResults, -1);
    EXPECT_TRUE(CFG.HideDesktop);
    EXPECT_EQ(CFG.ImportBitMapsLastDir, mainDir_);
    EXPECT_EQ(CFG.EdexLastDir, mainDir_);
    EXPECT_EQ(CFG.LastPupil, 0);
    EXPECT_FALSE(CFG.SendMailReportGroup);
    EXPECT_FALSE(CFG.UseAsPostOffice);
    EXPECT_FALSE(CFG.SetPupilFilter);
    // Reading must not create keys or files: the registry folder is still empty afterwards.
    EXPECT_TRUE(QDir(root_.filePath("registry"))
                    .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
                    .isEmpty());
}

TEST_F(SettingsTest, RecordRoundTripWritesOnlyItsFields) {
    ReadCFG();
    CFG.ShowLastResults = false;
    CFG.LimitResults = 25;
    CFG.LastExerciseMap = 3;
    CFG.LastPupil = 42;
    CFG.LastPupilPracticed = 7;
    CFG.EdexLastDir = "/media/stick/edex \u00e9";
    CFG.LastPupilWorked = 99; // written only by the pupil program itself
    CFG.SetFilterOnCreate = true;
    CFG.SetPupilFilter = true;
    WriteCFG();

    const QString file = root_.filePath("registry/Korbelan/Vennolt Nieuw.conf");
    ASSERT_TRUE(QFile::exists(file)) << file.toStdString();
    RegistryKey key(kCFGKeyPath);
    // A default of -1 in the reads below tells a missing value apart from a stored 0.
    // LastPupilWorked and HideDesktop are left out by WriteCFG, so saving here can't overwrite
    // what another program stored under those names.
    EXPECT_FALSE(key.valueExists("LastPupilWorked"));
    EXPECT_FALSE(key.valueExists("HideDesktop"));
    EXPECT_EQ(key.readInteger("SetPupilFilter", -1), 1);
    EXPECT_EQ(key.readInteger("ShowLastResults", -1), 0);

    // Clearing the record first shows that the values below come from the stored file and not from
    // memory.
    CFG = TCFG{};
    ReadCFG();
    EXPECT_FALSE(CFG.ShowLastResults);
    EXPECT_EQ(CFG.LimitResults, 25);
    EXPECT_EQ(CFG.LastExerciseMap, 3);
    EXPECT_EQ(CFG.LastPupil, 42);
    EXPECT_EQ(CFG.LastPupilPracticed, 7);
    EXPECT_EQ(CFG.EdexLastDir, "/media/stick/edex \u00e9");
    EXPECT_EQ(CFG.ImportBitMapsLastDir, mainDir_);
    EXPECT_EQ(CFG.LastPupilWorked, 0);
    EXPECT_FALSE(CFG.SetPupilFilter); // SetFilterOnCreate was cleared
}

TEST_F(SettingsTest, ValuesWrittenByThePupilProgramAreRead) {
    // Writes straight to the key, in place of the other program, because WriteCFG does not store
    // all of these fields.
    RegistryKey key(kCFGKeyPath);
    key.writeInteger("LastPupilWorked", 12);
    key.writeInteger("LastPupilMapWorked", 3);
    key.writeBool("UseAsPostOffice", true);
    key.writeBool("HideDesktop", false);
    key.writeBool("SendMailReportGroup", true);
    key.flush();
    ReadCFG();
    EXPECT_EQ(CFG.LastPupilWorked, 12);
    EXPECT_EQ(CFG.LastPupilMapWorked, 3);
    EXPECT_TRUE(CFG.UseAsPostOffice);
    EXPECT_FALSE(CFG.HideDesktop);
    EXPECT_TRUE(CFG.SendMailReportGroup);
}

TEST_F(SettingsTest, UnwritableRegistryRaises) {
    // The registry path is an ordinary file, so no folder or settings file can be made under it
    // and the write has to fail.
    writeBytes(root_.filePath("blocked"), "a file where a folder should be");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, root_.filePath("blocked"));
    EXPECT_THROW(WriteCFG(), RegistryError);
}

TEST_F(SettingsTest, ReportSettingsOfVntIniAndOptionsIni) {
    struct Case {
        const char* vntIni;
        const char* optionsIni; // nullptr: no file
        bool savePSums, saveWorkReport;
        int minSpeed, maxCorrect, step;
        bool adapt, canAbort;
    } cases[] = {
        {nullptr, nullptr, true, true, 0, 2, 2, false, false},
        {"[reports]\r\nsaveworkreport=FALSE\r\n", "[options]\r\ncanabort=1\r\n", true, false, 0, 2,
         2, false, true},
        {"[Reports]\r\nSaveWorkReport=0\r\nsavepsums=True\r\n", "[options]\r\ncanabort=true\r\n",
         true, false, 0, 2, 2, false, false},
        {"[options]\r\nminspeedcorrect=3\r\nadaptthinkingtime=true\r\n"
         "maxcorrectthinkingtime=x\r\ncorrectthinkingtimestep= 5 \r\n",
         "[options]\r\ncanabort=\r\n", true, true, 3, 2, 5, true, false},
    };
    // Section and key names match in any case. For canabort only "1" switches aborting on, so
    // "true" leaves it off, whereas the flags of vnt.ini want the word true and take "0" as false.
    // Numbers may have spaces around them, so " 5 " reads as 5, and "x" falls back to the default
    // of 2.
    for (const Case& c : cases) {
        // Both files go first, so a case with nullptr runs without the file and not with the one
        // of the case before.
        QFile::remove(mainDir_ + "/vnt.ini");
        QFile::remove(root_.filePath("cdbzaxo/options.ini"));
        if (c.vntIni)
            writeBytes(mainDir_ + "/vnt.ini", c.vntIni);
        if (c.optionsIni)
            writeBytes(root_.filePath("cdbzaxo/options.ini"), c.optionsIni);
        ReadReportSettings();
        const std::string label = c.vntIni ? c.vntIni : "(none)";
        EXPECT_EQ(DoSavePSums, c.savePSums) << label;
        EXPECT_EQ(DoSaveWorkReports, c.saveWorkReport) << label;
        EXPECT_EQ(MinSpeedCorrect, c.minSpeed) << label;
        EXPECT_EQ(MaxCorrectThinkingTime, c.maxCorrect) << label;
        EXPECT_EQ(CorrectThinkingTimeStep, c.step) << label;
        EXPECT_EQ(DoAdaptThinkingTime, c.adapt) << label;
        EXPECT_EQ(CanAbortExercises, c.canAbort) << label;
        // No case sets these three, so they keep their default of true throughout.
        EXPECT_TRUE(UseDoubleBuffer && FlyingInfo && DoHideDesktop) << label;
    }
}

TEST_F(SettingsTest, InitMiscReadsOnceAndChoosesTheDiplomaPicture) {
    writeBytes(mainDir_ + "/vnt.ini", "[options]\r\nDiplomaPicture=/nowhere/diploma2.bmp\r\n"
                                      "usedoublebuffer=false\r\n");
    CFG.LastPupil = 5;
    InitMisc();
    // The configured picture does not exist, so the choice falls back to diploma.bmp in the main
    // folder. That path is given even though the test never creates the file.
    EXPECT_EQ(DiplomaPicture, mainDir_ + "/diploma.bmp");
    EXPECT_FALSE(UseDoubleBuffer);
    // InitMisc also rereads CFG: the 5 set above gives way to 0, as the fresh registry holds no
    // last pupil.
    EXPECT_EQ(CFG.LastPupil, 0);
    EXPECT_EQ(HeaderPList, "ErrorCount|SumStr|Date|UitkomstStr|CAangeboden|");
    EXPECT_EQ(HeaderPracticeList, "SumStr|");
    EXPECT_EQ(HeaderStatusList, "SumStr|CCorrectInTime|UitkomstStr|IsPlanned|CAangeboden|");
    EXPECT_TRUE(Letters.endsWith("_-'1234567890-+x:"));

    const QString own = root_.filePath("eigen.bmp");
    // Two bytes are enough for the picture to be chosen.
    writeBytes(own, "BM");
    writeBytes(mainDir_ + "/vnt.ini", ("[options]\r\nDiplomaPicture=" + own + "\r\n").toUtf8());
    InitMisc();
    EXPECT_EQ(DiplomaPicture, own);
    EXPECT_EQ(Letters.count("1234567890-+x:"), 1); // extended once only
}

TEST_F(SettingsTest, LockStatusOfAdminIni) {
    const QString admin = root_.filePath("admin.ini");
    // A missing file and a status that is not a number both count as 0.
    EXPECT_EQ(GetLockStatus(admin), 0);
    writeBytes(admin, "[lockstatus]\r\nstatus=2\r\n");
    EXPECT_EQ(GetLockStatus(admin), 2);
    writeBytes(admin, "[LockStatus]\r\nStatus=x\r\n");
    EXPECT_EQ(GetLockStatus(admin), 0);
}
