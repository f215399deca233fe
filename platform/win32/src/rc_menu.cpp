// MENU statements: MENUITEM, MENUITEM SEPARATOR and nested POPUP blocks,
// written as a menu template.
#include "rc_statement.h"
#include "win32/menu_template.h"

namespace vx::win32::detail {
namespace {

// Block matches these words as whole tokens, so their order in the table has no effect. Each flag
// is ORed in, so a repeated option changes nothing.
constexpr std::pair<const wchar_t*, WORD> kOptions[] = {
    {L"CHECKED", kMenuChecked},       {L"GRAYED", kMenuGrayed},   {L"INACTIVE", kMenuDisabled},
    {L"MENUBARBREAK", kMenuBarBreak}, {L"MENUBREAK", kMenuBreak}, {L"HELP", kMenuHelp},
};

// Recursive descent over one MENU statement. Run reads the head, Block fills the item tree and
// calls itself for a POPUP, and the template is written only once the whole tree has parsed, so a
// syntax error adds no entry.
class MenuParser {
 public:
  explicit MenuParser(RcStatementParser& p) : m_p(p) {}

  bool Run(ResourceId name, const RcToken& statement) {
    // A copy, so a LANGUAGE clause in the head changes this menu and not the language in force for
    // the script.
    WORD language = m_p.Context().language;
    m_p.SkipMemoryAttributes();
    // Stops in front of BEGIN or '{' without taking it, because Block takes it through Begin.
    while (!m_p.AtEnd() && !m_p.AtKeyword(L"BEGIN") && !m_p.AtPunct(L"{")) {
      const RcToken option = m_p.Take();
      long long ignored = 0;
      if (m_p.IsKeyword(option, L"LANGUAGE")) {
        if (!m_p.Language(language)) return false;
      } else if (m_p.IsKeyword(option, L"CHARACTERISTICS") || m_p.IsKeyword(option, L"VERSION")) {
        if (!m_p.Number(ignored)) return false;
      } else {
        return m_p.Fail(option, L"BEGIN expected after MENU");
      }
    }
    std::vector<MenuTemplateItem> items;
    if (!Block(statement, L"MENU", items)) return false;
    ResourceEntry entry{ResourceId::Ordinal(4), std::move(name), language, WriteMenuTemplate(items)};
    AddResourceEntry(m_p, statement, std::move(entry));
    return true;
  }

 private:
  bool Block(const RcToken& owner, const wchar_t* what, std::vector<MenuTemplateItem>& items) {
    if (!m_p.Begin(owner, what)) return false;
    while (true) {
      // Blamed on the statement or POPUP that opened the block, since the end of the script would
      // not show which one is open.
      if (m_p.AtEnd()) return m_p.Fail(owner, std::wstring(what) + L" without END");
      if (m_p.AtBlockEnd()) {
        m_p.Take();
        return true;
      }
      const RcToken keyword = m_p.Take();
      MenuTemplateItem item;
      if (m_p.IsKeyword(keyword, L"MENUITEM")) {
        if (m_p.AtKeyword(L"SEPARATOR")) {
          m_p.Take();
          item.flags = kMenuSeparator;
        } else {
          long long id = 0;
          // An id out of range is reported by Bounded but does not end the parse; 70000 would be
          // cast to 4464 below, with the error already recorded.
          if (!m_p.String(item.text, L"menu item text") || !m_p.Comma(L"MENUITEM") ||
              !m_p.Bounded(id, 0, 0xFFFF, L"menu item id") || !Options(item.flags))
            return false;
          item.id = static_cast<WORD>(id);
        }
      } else if (m_p.IsKeyword(keyword, L"POPUP")) {
        if (!m_p.String(item.text, L"pop-up text")) return false;
        if (!Options(item.flags)) return false;
        item.flags |= kMenuPopup;
        if (!Block(keyword, L"POPUP", item.items)) return false;
        if (item.items.empty()) m_p.Report(keyword, L"POPUP \"" + item.text + L"\" has no items");
      } else {
        return m_p.Fail(keyword, L"MENUITEM or POPUP expected, found '" + keyword.text + L"'");
      }
      items.push_back(std::move(item));
    }
  }

  // Options separated by commas or blanks.
  bool Options(WORD& flags) {
    while (true) {
      const bool comma = m_p.OptionalComma();
      bool found = false;
      for (const auto& [word, flag] : kOptions) {
        if (m_p.AtKeyword(word)) {
          m_p.Take();
          flags |= flag;
          found = true;
          break;
        }
      }
      if (found) continue;
      if (comma) return m_p.Fail(m_p.Current(), L"menu item option expected");
      return true;
    }
  }

  RcStatementParser& m_p;
};

}  // namespace

bool ParseMenu(RcStatementParser& parser, ResourceId name, const RcToken& statement) {
  return MenuParser(parser).Run(std::move(name), statement);
}

}  // namespace vx::win32::detail
