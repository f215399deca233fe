// VxPlotStampMark::LoadSettings: where the settings file is looked for, and
// what is read, written and asked.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "StampTestSupport.h"
#include "base/Utf.h"
#include "host/folders.h"
#include "host/result_codes.h"
#include "host/vxut.h"
#include "stamp/PssFile.h"
#include "user/message_box_flags.h"

namespace {

namespace fs = std::filesystem;
using vx::test::FileBytes;
using vx::test::WidePath;

// How "PSSFilename" stands before the call. Named points it at named.pss; the other values leave
// it without a path, and then the file looked for is the default one.
enum class Env { Unset, Empty, Named };
// What lies at the path looked for. Damaged is the first 100 bytes of a valid binary file, Short
// is the four bytes "%x%\n", and Folder is a directory bearing the file's name.
enum class File { Missing, Valid, Damaged, Short, Folder };
// The path the record must hold in settingsPath afterwards. None means it is still empty, as when
// the user declines or cancels.
enum class Path { None, Default, Named, Chosen };
// The state of the file looked for, not of the chosen one. Unchanged compares it byte for byte
// with what the case put there, or checks that the folder is still a folder.
enum class After { Unchanged, Defaults, Absent };

constexpr wchar_t kAsk[] = L"找不到配置的打印戳记设置文件";
constexpr wchar_t kDialog[] = L"打印戳记参数文件名";
constexpr wchar_t kFileError[] = L"文件错误!";

// Gives the three places a settings file can be in these tests, and the two contents they are
// compared with. The default path is built from AppDataFolder(), so a test that removes that
// folder takes the default file's place away as well.
class LoadSettingsTest : public vx::test::StampTest {
 public:
  fs::path defaultFile() const { return fs::path(vx::WideToUtf8(vx::host::AppDataFolder())) / "Support" / "Inches.pss"; }
  fs::path namedFile() const { return file("named.pss"); }
  fs::path chosenFile() const { return file("chosen.pss"); }
  // Gives a marker text when the variable can't be read, so that a missing variable and an empty
  // one compare as different.
  std::wstring env() const {
    wchar_t value[1024] = {};
    return vxedGetEnv(L"PSSFilename", value) == VXRT_NORM ? value : L"<unset>";
  }
  // The full record is used for valid files so that a record that was read can be told from one
  // that merely holds the defaults.
  static std::string ValidBytes() { return vx::stamp::EncodeBinaryForm(vx::test::FullRecord()); }
  static std::string DefaultBytes() { return vx::stamp::EncodeBinaryForm(VxPlotStampMark()); }
};

// Each row sets up one file and one environment value, calls LoadSettings once and checks the
// result, the path, the file, the record, the transcript and the environment. With a damaged file
// the create argument decides: with it the call succeeds with defaults in memory and the file
// stays as it was, without it an error box appears and the result is VXRT_ERROR, even when quiet.
TEST_F(LoadSettingsTest, FindsReadsOrCreatesTheSettingsFile) {
  const struct {
    const char* name;
    Env env;
    File file;
    bool quiet, create;
    // Queues the answers the row needs before the call. Rows with nullptr queue none, so they
    // expect no box and no dialog.
    std::function<void(vx::user::ScriptedUser&, const LoadSettingsTest&)> script;
    int result;
    Path path;
    After after;         // of the file looked for
    bool fullRecord;     // else the defaults
    bool printedError;
  } cases[] = {
      {"unset, missing, quiet: default file created", Env::Unset, File::Missing, true, true, nullptr, VXRT_NORM,
       Path::Default, After::Defaults, false, false},
      {"empty, missing, quiet: as unset", Env::Empty, File::Missing, true, false, nullptr, VXRT_NORM, Path::Default,
       After::Defaults, false, false},
      {"named, valid", Env::Named, File::Valid, true, true, nullptr, VXRT_NORM, Path::Named, After::Unchanged, true,
       false},
      {"unset, valid, asking", Env::Unset, File::Valid, false, false, nullptr, VXRT_NORM, Path::Default,
       After::Unchanged, true, false},
      {"damaged, quiet create: defaults in memory only", Env::Named, File::Damaged, true, true, nullptr, VXRT_NORM,
       Path::Named, After::Unchanged, false, false},
      {"damaged, create: said on the command line", Env::Named, File::Damaged, false, true, nullptr, VXRT_NORM,
       Path::Named, After::Unchanged, false, true},
      {"damaged, no create: error box", Env::Named, File::Damaged, false, false,
       [](vx::user::ScriptedUser& u, const LoadSettingsTest&) { u.expectMessageBox(kFileError, IDOK); },
       VXRT_ERROR, Path::Named, After::Unchanged, false, false},
      {"damaged, quiet, no create: error box", Env::Named, File::Damaged, true, false,
       [](vx::user::ScriptedUser& u, const LoadSettingsTest&) { u.expectMessageBox(kFileError, IDOK); },
       VXRT_ERROR, Path::Named, After::Unchanged, false, false},
      {"four bytes, too short for either form: error box", Env::Named, File::Short, false, false,
       [](vx::user::ScriptedUser& u, const LoadSettingsTest&) { u.expectMessageBox(kFileError, IDOK); },
       VXRT_ERROR, Path::Named, After::Unchanged, false, false},
      {"four bytes, create: said on the command line", Env::Named, File::Short, false, true, nullptr, VXRT_NORM,
       Path::Named, After::Unchanged, false, true},
      {"folder in place of the file", Env::Named, File::Folder, true, true, nullptr, VXRT_NORM, Path::Named,
       After::Unchanged, false, false},
      {"missing, the user declines", Env::Named, File::Missing, false, false,
       [](vx::user::ScriptedUser& u, const LoadSettingsTest&) { u.expectMessageBox(kAsk, IDNO); }, VXRT_NONE,
       Path::None, After::Absent, false, false},
      {"missing, the file dialog is cancelled", Env::Named, File::Missing, false, true,
       [](vx::user::ScriptedUser& u, const LoadSettingsTest&) {
         // Cancelling the dialog gives VXRT_CANCEL, while answering No to the question before it
         // gives VXRT_NONE. Both leave settingsPath empty.
         u.expectMessageBox(kAsk, IDYES).expectFileDialogCancel(kDialog);
       },
       VXRT_CANCEL, Path::None, After::Absent, false, false},
      {"missing, a new file named: written with create", Env::Named, File::Missing, false, true,
       [](vx::user::ScriptedUser& u, const LoadSettingsTest& t) {
         // The dialog names a file that does not exist yet. The missing named.pss is not created
         // in its place, which is why this row expects Absent.
         u.expectMessageBox(kAsk, IDYES).expectFileDialog(kDialog, WidePath(t.chosenFile()).GetString());
       },
       VXRT_NORM, Path::Chosen, After::Absent, false, false},
      {"missing, a new file named: not written without create", Env::Named, File::Missing, false, false,
       [](vx::user::ScriptedUser& u, const LoadSettingsTest& t) {
         // Without create the call still succeeds and the record takes the chosen path, but
         // nothing appears on disk.
         u.expectMessageBox(kAsk, IDYES).expectFileDialog(kDialog, WidePath(t.chosenFile()).GetString());
       },
       VXRT_NORM, Path::Chosen, After::Absent, false, false},
  };
  // The rows share one fixture, so everything an earlier row may have left (queued answers,
  // transcript, files and the variable) is set again at the top of the loop.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    user().reset();
    // The check for the printed error searches the whole transcript, so text from an earlier row
    // would be found there too.
    vx::host::ClearTranscript();
    std::error_code ignored;
    // remove_all also takes away the directory that the Folder row makes where a file is expected.
    // The error_code form keeps a failed removal from throwing.
    for (const fs::path& p : {defaultFile(), namedFile(), chosenFile()}) fs::remove_all(p, ignored);
    vxedSetEnv(L"PSSFilename", c.env == Env::Named ? WidePath(namedFile()).GetString() : L"");
    const fs::path looked = c.env == Env::Named ? namedFile() : defaultFile();
    // The parent folder must be there for the rows that expect the default file to be created.
    // NoPathAnywhereFailsWithoutWriting covers the case where it is not.
    fs::create_directories(looked.parent_path());
    // Missing and Folder rows also fall into the last branch, but for them the text is neither
    // written nor compared.
    const std::string before = c.file == File::Valid   ? ValidBytes()
                               : c.file == File::Short ? std::string("%x%\n")
                                                       : ValidBytes().substr(0, 100);
    if (c.file == File::Valid || c.file == File::Damaged || c.file == File::Short)
      vx::test::WriteFileBytes(looked, before);
    if (c.file == File::Folder) fs::create_directories(looked);
    if (c.script) c.script(user(), *this);
    // Taken after the row has set the variable and just before the call, so the comparison at the
    // end sees only what LoadSettings did.
    const std::wstring envBefore = env();

    VxPlotStampMark mark;
    EXPECT_EQ(c.result, mark.LoadSettings(c.quiet, c.create));
    user().finish();
    EXPECT_TRUE(user().failures().empty());

    // Where no file was accepted the record must hold no path at all, so a later write can't go to
    // a file the user turned down.
    const CString expectedPath = c.path == Path::None      ? CString()
                                 : c.path == Path::Default ? WidePath(defaultFile())
                                 : c.path == Path::Named   ? WidePath(namedFile())
                                                           : WidePath(chosenFile());
    EXPECT_EQ(expectedPath.str(), mark.settingsPath.str());
    switch (c.after) {
      case After::Unchanged:
        if (c.file == File::Folder) {
          EXPECT_TRUE(fs::is_directory(looked));
        } else {
          EXPECT_EQ(before, FileBytes(looked));
        }
        break;
      case After::Defaults: EXPECT_EQ(DefaultBytes(), FileBytes(looked)); break;
      case After::Absent: EXPECT_FALSE(fs::exists(looked)); break;
    }
    // The After value speaks of the file looked for, so the file named in the dialog needs a check
    // of its own.
    if (c.path == Path::Chosen) {
      EXPECT_EQ(c.create, fs::exists(chosenFile())) << "the chosen file is written exactly with create";
    }
    if (c.fullRecord) {
      vx::test::ExpectSameStoredFields(vx::test::FullRecord(), mark);
    } else {
      vx::test::ExpectDefaults(mark);
    }
    // Checked in both directions: the rows that show the error in a box, or stay quiet, must not
    // print it as well.
    EXPECT_EQ(c.printedError, vx::host::TranscriptText().find(kFileError) != std::wstring::npos);
    EXPECT_EQ(envBefore, env()) << "the setting is written only by the quiet fallback";
  }
}

// The counterpart of the row where a new file is named: create is true here too, but the chosen
// file exists, so its full record must be read instead of being replaced by defaults.
TEST_F(LoadSettingsTest, ChosenExistingFileIsReadNotWrittenOver) {
  // named.pss is not written in this test, so the search fails and the question and the dialog
  // follow.
  vxedSetEnv(L"PSSFilename", WidePath(namedFile()).GetString());
  vx::test::WriteFileBytes(chosenFile(), ValidBytes());
  user()
      .expectMessageBox(kAsk, IDYES)
      .expectFileDialog(kDialog, WidePath(chosenFile()).GetString())
      .expectMessageBox(L"already exists", IDYES);
  VxPlotStampMark mark;
  EXPECT_EQ(VXRT_NORM, mark.LoadSettings(false, true));
  EXPECT_EQ(WidePath(chosenFile()), mark.settingsPath);
  vx::test::ExpectSameStoredFields(vx::test::FullRecord(), mark);
  EXPECT_EQ(ValidBytes(), FileBytes(chosenFile()));
}

// A quiet call with create can't write the named file, so it turns to the default path, writes the
// defaults there and sets "PSSFilename" to that path. The result is still VXRT_NORM.
TEST_F(LoadSettingsTest, QuietFallbackWritesTheDefaultFileAndNamesIt) {
  // The parent folder does not exist, so the file can't be created at this path.
  const fs::path unwritable = temp().path() / "no such folder" / "x.pss";
  vxedSetEnv(L"PSSFilename", WidePath(unwritable).GetString());
  VxPlotStampMark mark;
  EXPECT_EQ(VXRT_NORM, mark.LoadSettings(true, true));
  EXPECT_EQ(WidePath(defaultFile()), mark.settingsPath);
  EXPECT_EQ(DefaultBytes(), FileBytes(defaultFile()));
  EXPECT_EQ(WidePath(defaultFile()).str(), env());
  // The fallback must not make the missing folder in order to write the named file after all.
  EXPECT_FALSE(fs::exists(unwritable));
}

// The same fallback with a default file already in place: it is read, and its bytes must stay as
// they were. Writing the defaults over it would lose the user's settings.
TEST_F(LoadSettingsTest, QuietFallbackReadsAnExistingDefaultFile) {
  vxedSetEnv(L"PSSFilename", WidePath(temp().path() / "no such folder" / "x.pss").GetString());
  fs::create_directories(defaultFile().parent_path());
  vx::test::WriteFileBytes(defaultFile(), ValidBytes());
  VxPlotStampMark mark;
  EXPECT_EQ(VXRT_NORM, mark.LoadSettings(true, true));
  vx::test::ExpectSameStoredFields(vx::test::FullRecord(), mark);
  EXPECT_EQ(ValidBytes(), FileBytes(defaultFile()));
}

// With the application data folder gone there is no place for a default file. The call must fail,
// quiet or not, and must not create the folder again.
TEST_F(LoadSettingsTest, NoPathAnywhereFailsWithoutWriting) {
  const fs::path appData(vx::WideToUtf8(vx::host::AppDataFolder()));
  fs::remove_all(appData);
  for (bool quiet : {true, false}) {
    SCOPED_TRACE(quiet);
    VxPlotStampMark mark;
    EXPECT_EQ(VXRT_ERROR, mark.LoadSettings(quiet, true));
    EXPECT_FALSE(fs::exists(appData));
  }
  // With the named file unwritable, the fallback has nowhere to go either.
  vxedSetEnv(L"PSSFilename", WidePath(temp().path() / "no such folder" / "x.pss").GetString());
  // A new record, so that nothing from the calls in the loop can affect the result of the
  // fallback.
  VxPlotStampMark mark;
  EXPECT_EQ(VXRT_ERROR, mark.LoadSettings(true, true));
  EXPECT_FALSE(fs::exists(appData));
}

}  // namespace
