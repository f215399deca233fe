/*
 * Checks that resource scripts compile to the right string tables and that faulty scripts are
 * reported with file and line. Most tests call the compiler in-process through Compile, which
 * refills the shared error list, and Decode turns the resulting blocks back into a map from id to
 * text. Headers to be included are written to a temporary directory first. The last test runs the
 * command-line tool, loads the module it built and checks its exit codes.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

#include "TempDir.h"
#include "base/Utf.h"
#include "win32/modules.h"
#include "win32/resource_compiler.h"

namespace {

using Strings = std::map<unsigned, std::wstring>;

// The strings of compiled entries, read from the RT_STRING blocks.
Strings Decode(const std::vector<vx::win32::ResourceEntry>& entries) {
  // A string table block holds 16 slots, each a length followed by that many characters with no
  // terminator. Block names count from 1, so an id is (name - 1) * 16 + slot: slot 10 of block 3
  // is id 42.
  Strings strings;
  for (const auto& entry : entries) {
    if (!entry.type.IsOrdinal() || entry.type.ordinal != 6) continue;
    std::wstring units(entry.data.size() / sizeof(wchar_t), L'\0');
    std::memcpy(units.data(), entry.data.data(), units.size() * sizeof(wchar_t));
    size_t pos = 0;
    for (unsigned i = 0; i < 16 && pos < units.size(); ++i) {
      const size_t length = static_cast<unsigned>(units[pos++]);
      // A length of 0 marks an unused slot, so such ids are left out of the map. The position
      // still advances past the length, which keeps later slots aligned with their ids.
      if (length) strings[(entry.name.ordinal - 1u) * 16u + i] = units.substr(pos, length);
      pos += length;
    }
  }
  return strings;
}

class ResourceCompilerTest : public ::testing::Test {
 protected:
  // Clears the errors first, so a table of cases sees only those of its own script. The source
  // name is what errors report as the file, and inc is the extra directory searched for headers.
  // An empty optional means the script was rejected.
  std::optional<std::vector<vx::win32::ResourceEntry>> Compile(const std::string& script) {
    errors.clear();
    vx::win32::ResourceCompileOptions options;
    options.sourceName = L"test.rc";
    options.includeDirs = {dir.wide("inc")};
    return vx::win32::CompileResourceScript(script, dir.wide(), errors, options);
  }

  // Creates parent directories because names such as inc/more.h contain one. The temporary stream
  // closes at the end of its statement, so the file is complete when the method returns.
  void Write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories((dir.path() / name).parent_path());
    std::ofstream(dir.path() / name, std::ios::binary) << text;
  }

  vx::test::TempDir dir;
  std::vector<vx::win32::ResourceError> errors;
};

TEST_F(ResourceCompilerTest, ScriptsYieldTheirStrings) {
  // The declaration on the last line is not a directive. Included headers may hold such C code,
  // and it must be skipped without an error.
  Write("ids.h",
        "//{{NO_DEPENDENCIES}}\n"
        "#define IDS_BASE 100\n"
        "#define IDS_NEXT (IDS_BASE + 1)\n"
        "int ignored_in_headers;\n");
  Write("inc/more.h", "#define IDS_MORE 0x200\n");
  struct Case {
    const char* what;
    std::string script;
    Strings expected;
  };
  // In the escape cases \x41 and octal \101 are both 'A'. In a narrow literal the bytes E6 89 93
  // join into one character, U+6253, while a wide literal names it directly as \x6253. The text
  // with a zero inside needs an explicit length of 3. In #if, an undefined name counts as 0.
  const Case cases[] = {
      {"comma form", "STRINGTABLE\nBEGIN\n  1, \"One\"\nEND\n", {{1, L"One"}}},
      {"braces, no comma", "STRINGTABLE { 2 \"Two\" 3 \"Three\" }", {{2, L"Two"}, {3, L"Three"}}},
      {"escapes", R"(STRINGTABLE BEGIN 1 "a""b\"c\\d\ne\tf\rg" END)", {{1, L"a\"b\"c\\d\ne\tf\rg"}}},
      {"hex and octal escapes", R"(STRINGTABLE BEGIN 1 "\x41\101\x4" END)", {{1, L"AA\x04"}}},
      {"a zero escape", R"(STRINGTABLE BEGIN 1 "a\0b" END)", {{1, std::wstring(L"a\0b", 3)}}},
      {"UTF-8 bytes by escape", R"(STRINGTABLE BEGIN 1 "\xE6\x89\x93" END)", {{1, L"打"}}},
      {"wide literal", R"(STRINGTABLE BEGIN 1 L"\x6253\x5370" END)", {{1, L"打印"}}},
      {"joined literals", "STRINGTABLE BEGIN 5 \"abc\" \"def\"\n  \"ghi\" END", {{5, L"abcdefghi"}}},
      {"Chinese text", "#pragma code_page(65001)\nSTRINGTABLE BEGIN 7, \"打印样式表 (*.ctb)\" END",
       {{7, L"打印样式表 (*.ctb)"}}},
      {"symbolic ids", "#include \"ids.h\"\n#include <more.h>\n#define LOCAL 9\n"
                       "STRINGTABLE BEGIN IDS_BASE \"base\" IDS_NEXT, \"next\" IDS_MORE \"more\" LOCAL \"local\" END",
       {{100, L"base"}, {101, L"next"}, {0x200, L"more"}, {9, L"local"}}},
      {"comments", "// line\nSTRINGTABLE /* a\nblock */ BEGIN\n 1, \"x // not a comment\" // real one\nEND",
       {{1, L"x // not a comment"}}},
      {"attributes", "STRINGTABLE DISCARDABLE PRELOAD\nBEGIN 1 \"a\" END", {{1, L"a"}}},
      {"conditionals",
       "#define FEATURE\n#ifdef FEATURE\n#if defined(FEATURE) && IDS_UNSET == 0\n"
       "STRINGTABLE BEGIN 1 \"on\" END\n#else\nSTRINGTABLE BEGIN 1 \"off\" END\n#endif\n#endif\n"
       "#ifndef FEATURE\nSTRINGTABLE BEGIN 2 \"skipped\" END\n#elif 1\nSTRINGTABLE BEGIN 3 \"elif\" END\n#endif",
       {{1, L"on"}, {3, L"elif"}}},
      {"system headers are known", "#include \"winres.h\"\n#include <windows.h>\nSTRINGTABLE BEGIN 1 \"ok\" END",
       {{1, L"ok"}}},
      {"highest id", "STRINGTABLE BEGIN 65535 \"last\" 0 \"first\" END", {{65535, L"last"}, {0, L"first"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto entries = Compile(c.script);
    // Stops before the optional is dereferenced, and shows the first compile error if there is
    // one.
    ASSERT_TRUE(entries) << (errors.empty() ? "" : vx::WideToUtf8(errors[0].ToString()));
    EXPECT_EQ(Decode(*entries), c.expected);
  }
}

// A LANGUAGE statement applies to the tables after it, and one inside a table header overrides it
// for that table. The same id may appear once per language without being a duplicate.
TEST_F(ResourceCompilerTest, LanguageStatementsTagTheTables) {
  const auto entries = Compile(
      "STRINGTABLE BEGIN 1 \"neutral\" END\n"
      "LANGUAGE LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED\n"
      "STRINGTABLE BEGIN 1 \"中文\" END\n"
      "STRINGTABLE LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US BEGIN 1 \"English\" END\n");
  ASSERT_TRUE(entries);
  std::map<WORD, std::wstring> byLanguage;
  // Each entry is decoded alone to keep the languages apart. If id 1 were missing, the lookup
  // would yield an empty string and the comparison would fail.
  for (const auto& entry : *entries) byLanguage[entry.language] = Decode({entry})[1];
  // The low 10 bits hold the primary language and the bits above hold the sub-language: Chinese
  // 0x04 with sub-language 2 gives 0x0804.
  EXPECT_EQ(byLanguage, (std::map<WORD, std::wstring>{{0x0000, L"neutral"}, {0x0804, L"中文"}, {0x0409, L"English"}}));
}

TEST_F(ResourceCompilerTest, BadScriptsReportFileAndLine) {
  Write("bad.h", "#define OK 1\n#bogus\n");
  struct Case {
    const char* what;
    std::string script;
    std::wstring file;
    int line;
  };
  const Case cases[] = {
      {"id too large", "STRINGTABLE\nBEGIN\n  65536, \"x\"\nEND\n", L"test.rc", 3},
      {"duplicate id", "STRINGTABLE BEGIN\n1 \"a\"\n\n1 \"b\"\nEND", L"test.rc", 4},
      {"duplicate across tables", "STRINGTABLE BEGIN 1 \"a\" END\nSTRINGTABLE BEGIN\n1 \"b\" END", L"test.rc", 3},
      {"negative id", "STRINGTABLE BEGIN\n-1 \"a\" END", L"test.rc", 2},
      {"missing END", "\nSTRINGTABLE\nBEGIN\n 1 \"a\"\n", L"test.rc", 2},
      {"missing BEGIN", "STRINGTABLE\n 1 \"a\" END", L"test.rc", 2},
      {"unterminated string", "STRINGTABLE BEGIN\n 1 \"abc\nEND", L"test.rc", 2},
      {"no string", "STRINGTABLE BEGIN\n 1 2 END", L"test.rc", 2},
      {"undefined symbol", "STRINGTABLE BEGIN\n\n IDS_NOWHERE \"a\" END", L"test.rc", 3},
      {"bad escape", "STRINGTABLE BEGIN 1\n \"\\xZZ\" END", L"test.rc", 2},
      {"code page", "\n#pragma code_page(936)\n", L"test.rc", 2},
      {"missing include", "\n\n#include \"nowhere.h\"\n", L"test.rc", 3},
      {"error in an included file", "#include \"bad.h\"\n", dir.wide("bad.h"), 2},
      {"unsupported resource", "STRINGTABLE BEGIN 1 \"a\" END\n100 DIALOGEX 0, 0, 10, 10\n", L"test.rc", 2},
      {"unterminated #if", "#ifdef X\n", L"test.rc", 2},
      {"stray #endif", "\n#endif\n", L"test.rc", 2},
      {"unterminated comment", "/*\n\n", L"test.rc", 1},
      {"stray character", "STRINGTABLE BEGIN 1 \"a\" END\n@\n", L"test.rc", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(Compile(c.script));
    // Must be fatal, since the checks below read the first error.
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0].file, c.file);
    EXPECT_EQ(errors[0].line, c.line) << vx::WideToUtf8(errors[0].ToString());
  }
}

TEST_F(ResourceCompilerTest, ToolExitCodesAndOutput) {
  Write("good.rc", "#include \"ids.h\"\nSTRINGTABLE BEGIN IDS_HELLO \"你好\" END\n");
  Write("ids.h", "#define IDS_HELLO 42\n");
  Write("bad.rc", "STRINGTABLE BEGIN\n 1 \"a\"\n 1 \"b\"\nEND\n");
  const std::string tool = std::string(VX_RUNTIME_DIR) + "/vxrc";
  // Runs the tool through the shell and returns its exit code, or -1 if it did not exit normally.
  // Each run overwrites stderr.txt, so the messages have to be read before the next run.
  const auto run = [&](const std::string& args) {
    const int status = std::system((tool + " " + args + " 2>" + (dir.path() / "stderr.txt").string()).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  const std::string out = (dir.path() / "out.dll").string();
  ASSERT_EQ(run((dir.path() / "good.rc").string() + " -o " + out + " --depfile " + (dir.path() / "out.d").string()),
            0);
  vx::win32::ResetModules();
  const HMODULE module = LoadLibraryW(vx::Utf8ToWide(out).c_str());
  ASSERT_NE(module, nullptr);
  wchar_t buffer[8];
  // LoadStringW returns the number of characters without the terminator.
  EXPECT_EQ(LoadStringW(module, 42, buffer, 8), 2);
  EXPECT_STREQ(buffer, L"你好");
  FreeLibrary(module);
  std::ifstream deps(dir.path() / "out.d");
  const std::string depfile((std::istreambuf_iterator<char>(deps)), {});
  EXPECT_NE(depfile.find("ids.h"), std::string::npos);

  const std::string badOut = (dir.path() / "bad.dll").string();
  // Exit code 1 stands for errors in the script. Missing arguments and an input file that does not
  // exist give 2, as checked at the end.
  EXPECT_EQ(run((dir.path() / "bad.rc").string() + " -o " + badOut), 1);
  std::ifstream err(dir.path() / "stderr.txt");
  const std::string message((std::istreambuf_iterator<char>(err)), {});
  EXPECT_NE(message.find("bad.rc(3): error: duplicate string id 1"), std::string::npos) << message;
  // A failed compile must leave no output file behind.
  EXPECT_FALSE(std::filesystem::exists(badOut));
  EXPECT_EQ(run(""), 2);
  EXPECT_EQ(run((dir.path() / "missing.rc").string() + " -o " + badOut), 2);
}

}  // namespace
