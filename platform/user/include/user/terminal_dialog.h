#pragma once
// The dialog at the terminal: the dialog is printed (user/dialog_printout.h),
// then action lines are read and carried out by the robot until the dialog
// closes:
//
//   pick <id> <item text or index>   a combo's item
//   set <id> <text>                  type into an edit (or a combo's edit)
//                                    and leave it; the rest of the line is
//                                    the text
//   check <id> / uncheck <id>        a check box or radio button
//   check <id> <item> / uncheck ...  a list view's item check box
//   click <id>                       a button
//   select <id> <item text or index> a list box's or list view's item
//   select+ <id> <item text or index> a list view's item clicked with Ctrl
//                                    (joins the selection or leaves it)
//   dblclick <id> <item text or index> a double click on a list view's item
//   column <id> <index>              a click on a list view's column header
//   tab <id> <tab text or index>     a tab
//   next / back / finish             the wizard's buttons
//   ok / cancel / close              OK, Cancel, the close box
//   show                             print the dialog again
//   snapshot <file.png>              write a picture of the dialog
//   <esc>                            Esc: "*Cancel*", and the dialog is
//                                    cancelled as its Cancel would
//
// Item texts are matched whole, without regard to case; digits that name no
// item are a 0-based index. A line the robot cannot carry out prints "! "
// and the reason, and changes nothing. At the end of input the dialog is
// cancelled (Cancel, or Esc without one).
#include <functional>
#include <optional>
#include <string>

#include "user/questions.h"

namespace vx::user {

class TerminalDialog {
 public:
  // The next action line after the prompt is shown ("<esc>" for Esc).
  using ReadLine = std::function<std::optional<std::wstring>(const std::wstring& prompt)>;
  using Print = std::function<void(const std::wstring&)>;
  // Told of each refused line (after its "! " line) and of each file
  // written (snapshots).
  using Report = std::function<void(const std::wstring&)>;

  TerminalDialog(ReadLine read, Print print, Report refused = {}, Report written = {})
      : read(std::move(read)), print(std::move(print)), refused(std::move(refused)), written(std::move(written)) {}

  // Until the dialog closes; returns its end code.
  int run(const DialogQuestion& question);
  // One action line on the dialog (blank lines do nothing). False when it
  // was refused.
  bool perform(const DialogQuestion& question, const std::wstring& line);

 private:
  ReadLine read;
  Print print;
  Report refused;
  Report written;
};

}  // namespace vx::user
