#pragma once
// The changes a save makes, each with the step that takes it back: a save
// that fails part way rolls back newest first, so that the drawing and the
// plot style folder are left as they were before it began. A change may
// also leave something to tidy once the save is decided either way (a
// backup copy of a file it replaced).
#include <functional>
#include <utility>
#include <vector>

namespace pagesetup {

class SaveRollback {
 public:
  SaveRollback() = default;
  SaveRollback(const SaveRollback&) = delete;
  SaveRollback& operator=(const SaveRollback&) = delete;
  // A save left without Commit (an exception on its way) is taken back.
  ~SaveRollback() { Rollback(); }

  void Add(std::function<void()> undo, std::function<void()> cleanup = {}) {
    m_steps.push_back({std::move(undo), std::move(cleanup)});
  }
  // Takes every change back, newest first.
  void Rollback() {
    while (!m_steps.empty()) {
      Step step = std::move(m_steps.back());
      m_steps.pop_back();
      if (step.undo) step.undo();
      if (step.cleanup) step.cleanup();
    }
  }
  // Keeps the changes.
  void Commit() {
    for (Step& step : m_steps)
      if (step.cleanup) step.cleanup();
    m_steps.clear();
  }

 private:
  struct Step {
    std::function<void()> undo;
    std::function<void()> cleanup;
  };
  std::vector<Step> m_steps;
};

}  // namespace pagesetup
